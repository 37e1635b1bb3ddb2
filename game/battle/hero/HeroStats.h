#pragma once
// The hero's battle numbers, worked out from the profile and the balance tables: health, base damage, armour
// (with the tier bonuses), the damage of the equipped sword and gun, and the bounds of a hit taken.
struct HeroStats {
  float hp = 0;  // maximum health
  int damage = 0;
  int armor = 0;
  int damageSword = 0;
  int damageGun = 0;
  int damageRateMin = 0;  // smallest loss of one hit, before the random factor
  int damageRateMax = 0;  // largest loss of one hit, before the random factor
  int hpBuffPerSecond = 0;

  // Hero h at level L and tier T, with sword weapon id s and gun g (0-4, weapon id g + 5). Weapon levels come
  // from the profile (a trial weapon that is not owned has level 0).
  static HeroStats Compute(int h, int L, int T, int s, int g);
  // For the hero, sword and gun selected in the profile.
  static HeroStats FromProfile();
  // Damage of weapon id w on top of the hero's base damage; an id outside the tables adds nothing.
  static int WeaponDamage(int baseDamage, int weaponId);
};
