/*
 * Takes a snapshot of the running battle for the brain to decide on. Read fills it in steps: hero,
 * enemies, the field with its bases and platforms, then the HUD buttons. Hero, spawner and bases
 * are found through handles in a function static that outlives the snapshots, which spares
 * repeated scene searches. Enemies, platforms and button states are gathered anew for each
 * snapshot.
 */
#include "app/autoplay/BattleView.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/ObjectIndex.h"
#include "app/autoplay/UiProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"
#include "game/battle/SpawnEnemy.h"
#include "game/battle/hero/EffectPlayerController.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/hero/Special.h"
#include "game/battle/units/EnemyController.h"
#include "game/core/GameManager.h"

bool BattleView::BossAlive() const {
  return std::any_of(enemies.begin(), enemies.end(), [](const Enemy& e) { return e.boss; });
}

const BattleView::Platform* BattleView::StandingOn(eng::Vec2 feet, float halfWidth) const {
  const Platform* on = nullptr;
  for (const Platform& p : platforms)
    if (feet.x >= p.left - halfWidth && feet.x <= p.right + halfWidth && std::fabs(feet.y - p.top) < 0.2f &&
        (!on || p.top > on->top))
      on = &p;
  return on;
}

namespace {

bool Live(const eng::GameObject* o) { return o && !o->IsDestroyed() && o->ActiveInHierarchy(); }

void ReadHero(BattleView& v, PlayerController& p) {
  v.heroId = p.idHero();
  v.hero = p.gameObject().transform.Position();
  // With no body the velocity keeps its initial value, and so does the ammunition below when the
  // effect component is missing.
  if (eng::Body* body = p.Body()) v.heroVelocity = body->Velocity();
  v.health = p.currentHealth;
  v.healthMax = p.healthMax;
  v.dead = p.IsDead();
  v.gunForm = p.IsGunForm();
  v.inSkill = p.IsInSkill();
  v.attacking = p.IsAttacking();
  v.airborne = p.IsJumping() || p.IsFalling();
  v.facingRight = p.isright();
  v.powered = p.isPower;
  v.jumps = p.countJump();
  // The left limit is a constant of the class, the right one is read from the hero each time; the
  // brain measures its room to back off against both.
  v.minX = PlayerController::kMinX;
  v.maxX = p.maxClamp;
  if (auto* eff = p.GetComponent<EffectPlayerController>()) v.ammo = eff->countBullet;
}

void ReadEnemies(BattleView& v) {
  for (const auto& ref : GameManager::AllEnemies) {
    eng::GameObject* o = ref.Get();
    if (!Live(o)) continue;
    auto* e = o->GetComponent<EnemyController>();
    // Dying enemies and ghosts can still be in the list; leaving them out keeps them from being
    // targeted or counted as part of a crowd.
    if (!e || e->isDeath || e->isGhost) continue;
    // The vector is rebuilt for each snapshot, so the brain recognises its current target by this
    // handle, not by its index.
    v.enemies.push_back({eng::Ref<eng::GameObject>(o), o->transform.Position(), e->IsBoss(), e->currentHealth});
  }
}

// The battle's one hero, spawner and bases, kept from frame to frame and looked for again only when the
// handle reads null or its object is no longer live (a new battle, a base gone). A search that found none is
// not made again until the scenes changed (a stage without a base of its own would otherwise search every frame).
template <class T>
struct Handle {
  eng::Ref<T> ref;
  bool searchedNone = false;
  eng::HierarchyStamp searched;
};

template <class T>
T* Kept(Handle<T>& handle) {
  if (T* t = handle.ref.Get(); t && !t->IsDestroyed() && Live(&t->gameObject())) return t;
  // Only a failed search holds back the next one. When an object found earlier goes away,
  // searchedNone is still false and the search runs at once, whatever the stamp says.
  if (handle.searchedNone && !handle.searched.Changed()) return nullptr;
  T* found = eng::FindObjectOfType<T>();
  handle.ref = eng::Ref<T>(found);
  handle.searchedNone = found == nullptr;
  handle.searched.Take();
  return found;
}

struct Handles {
  Handle<PlayerController> hero;
  Handle<SpawnEnemy> spawner;
  Handle<MonsterHouse> monsterBase;
  Handle<MyHouse> myBase;
};
// Shares its name with the template above: called without arguments it gives the set of handles,
// called with one of them it resolves that handle to a live object or null.
Handles& Kept() {
  static Handles handles;
  return handles;
}

void ReadField(BattleView& v) {
  if (auto* spawner = Kept(Kept().spawner)) v.mode = spawner->idMode;
  // A base that has exploded counts as gone even while its object is still live, so the brain no
  // longer shoots or defends it.
  if (auto* base = Kept(Kept().monsterBase); base && !base->isExplode) {
    v.monsterBase = true;
    v.monsterBasePos = base->gameObject().transform.Position();
  }
  if (auto* base = Kept(Kept().myBase); base && !base->isExplode) {
    v.myBase = true;
    v.myBasePos = base->gameObject().transform.Position();
  }
  for (eng::GameObject* o : ObjectIndex::Shared().Tagged("Platform")) {
    if (!Live(o)) continue;
    auto* box = o->GetComponent<eng::BoxCollider>();
    if (!box) continue;
    // Platforms stand at their top surface; the box hangs below.
    const float half = box->WorldSize().x / 2;
    const float cx = box->WorldCenter().x;
    // A box centred at x 4 and 6 wide gives a left edge of 1 and a right edge of 7.
    v.platforms.push_back({cx - half, cx + half, o->transform.Position().y});
  }
}

// Whether a special attack's swipe layer is up, looked for again only when the scenes changed.
bool SwipeLayerUp() {
  static eng::HierarchyStamp looked;
  static bool up = false;
  if (looked.Changed()) {
    up = eng::FindObjectOfType<Special>() != nullptr;
    looked.Take();
  }
  return up;
}

// Readiness is judged by the button alone, as a player would: whatever makes it unpressable makes
// the skill not ready.
bool Ready(ObjectIndex::NameKey name) { return UiProbe::FindPressable(name) != nullptr; }

void ReadHud(BattleView& v) {
  static const ObjectIndex::NameKey skill1 = ObjectIndex::Shared().KeyOf("btnSkill1"),
                                    skill2 = ObjectIndex::Shared().KeyOf("btnSkill2"),
                                    special = ObjectIndex::Shared().KeyOf("btnSpecial"),
                                    potions[2] = {ObjectIndex::Shared().KeyOf("btnItemSupport0"),
                                                  ObjectIndex::Shared().KeyOf("btnItemSupport1")};
  v.skill1Ready = Ready(skill1);
  v.skill2Ready = Ready(skill2);
  v.specialReady = Ready(special);
  for (size_t i = 0; i < 2; ++i) {
    // A stock list shorter than two entries reads as zero for the missing ones instead of being
    // indexed past its end.
    const int stock = i < GameManager::itemSupport.size() ? GameManager::itemSupport[i] : 0;
    v.potionReady[i] = stock > 0 && Ready(potions[i]);
  }
  if (eng::GameObject* pointed = UiProbe::TutorialButton()) v.tutorialButton = pointed->Name();
}

}  // namespace

BattleView BattleView::Read() {
  BattleView v;
  // Both early returns come before present is set, and the brain answers such a view with an empty
  // intent.
  if (eng::SceneManager::ActiveSceneName() != "GamePlay") return v;
  auto* hero = Kept(Kept().hero);
  if (!hero) return v;
  v.present = true;
  v.ended = GameManager::isWin;
  v.held = GameManager::isStop;
  v.swipeLayer = SwipeLayerUp();
  ReadHero(v, *hero);
  ReadEnemies(v);
  ReadField(v);
  ReadHud(v);
  return v;
}
