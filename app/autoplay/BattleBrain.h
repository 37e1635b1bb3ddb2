#pragma once
// How the bot fights. Every frame it looks at the battle (BattleView) and says what the player's fingers
// should do (BattleIntent): which way to push the joystick, whether to keep the attack or the gun button
// held, and at most one button to tap. It walks to the enemy it picked and stays on it, swings the sword
// combo up close and shoots at range, uses both skills and the special attack when they are ready and would
// hit, drinks the health potion when low and the power potion when it is about to shoot into a crowd or at a
// boss, jumps onto the platform its target stands on and walks off a platform to reach a target below. Hurt
// with no potion left it backs away from the crowd, shooting. Defending, it fights the enemies nearest the
// base first; with nothing left to fight it shoots the monster base.
#include <optional>
#include <string>

#include "app/autoplay/BattleView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct BattleIntent {
  float move = 0;       // joystick sideways: -1 left, 1 right, 0 let go
  bool attack = false;  // keep a finger on the attack button (the combo chains while it is held)
  bool gun = false;     // keep a finger on the gun button
  std::string tap;      // one button to tap now, by object name; "" for none
  std::optional<eng::Vec2> swipeAt;  // the swipe finger over this world point; nullopt lifts it
};

class BattleBrain {
 public:
  // `now` is unscaled time: the guided battle and the special attack stop the game clock.
  BattleIntent Decide(const BattleView& view, double now);
  // Forgets everything about the last battle.
  void Reset() { *this = BattleBrain(); }

  // Enemies the hero's skill (1 or 2) would reach now, turned toward `dir` (-1 or 1).
  static int InSkillReach(const BattleView& view, int skill, int dir);

 private:
  struct Target {
    eng::Ref<eng::GameObject> id;
    eng::Vec2 pos{};
    bool base = false;  // the monster base
  };
  std::optional<Target> Choose(const BattleView& view) const;
  // True (and remembered) when `button` was not tapped in the last `gap` seconds.
  bool MayTap(const std::string& button, double now, double gap);
  bool Retreat(const BattleView& view, BattleIntent& out) const;
  bool UseSkill(const BattleView& view, int dir, double now, BattleIntent& out);
  void Engage(const BattleView& view, const Target& target, double now, BattleIntent& out);
  void ShootBase(const BattleView& view, const Target& target, BattleIntent& out) const;
  void Swipe(const BattleView& view, double now, BattleIntent& out);
  // The potions and the special attack, when no other tap is due.
  void Extras(const BattleView& view, double now, BattleIntent& out);

  struct Tap {
    std::string button;
    double at;
  };
  std::vector<Tap> lastTaps_;
  eng::Ref<eng::GameObject> target_;  // the enemy being fought
  int pendingSkill_ = 0;          // a skill waiting for the swing in progress to end
  double pendingSince_ = 0;
  double aboveSince_ = -1;        // since when the target has stood on a platform above the hero
  bool climbing_ = false;         // jumped toward a platform and not landed yet
  float climbTop_ = 0;            // ... whose top is here
  double climbSince_ = 0;
  size_t swipeTarget_ = 0;
  double swipeSwitch_ = 0;
};
