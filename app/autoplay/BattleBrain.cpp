#include "app/autoplay/BattleBrain.h"

#include <algorithm>
#include <cmath>

#include "game/battle/SpawnEnemy.h"

namespace {

using eng::Vec2;

// The bot's tuning, one row per judgement (world units and seconds).
struct Tuning {
  float melee = 2.6f;           // |dx| within which the sword combo lands (its swings reach 4)
  float meleeLevel = 0.45f;     // |dy| within which a swing lands (0.5)
  float gunRange = 7;           // |dx| within which a shot lands (a shot flies about 8)
  float gunLevel = 0.35f;       // |dy| within which a shot flies into the target
  float above = 0.8f;           // dy from which the target stands on something higher
  float below = -0.8f;          // dy from which the hero stands on something higher
  float jumpUnder = 2.2f;       // |dx| from which the hero jumps toward a target above
  double aboveFor = 0.4;        // the target must stay up there this long (enemies hop about)
  float doubleJumpRise = 1.5f;  // vertical speed under which the second jump goes
  float costPerHeight = 2.5f;   // target choice: a unit of height costs this much width ...
  float bossCost = 0.8f;        // ... a boss is preferred by this factor ...
  float keepTarget = 1.5f;      // ... and the current target is kept unless another costs this much less
  float keepSlack = 0.5f;
  float baseThreat = 5.5f;      // defending: an enemy this close to the base comes first
  float baseFront = 1.1f;       // the monster base's near face, from its centre
  float baseShot = 6;           // stand within this of the monster base to shoot it
  float lowHealth = 0.35f;      // health share under which the health potion goes
  float retreatHealth = 0.4f;   // ... and under which, with no potion, the hero backs off shooting
  float retreatReach = 5;       // enemies this near count for backing off
  float wallRoom = 1.5f;        // no backing off with less room than this behind
  float crowdReach = 6;         // |dx| of the crowd that calls for the power potion ...
  int crowd = 3;                // ... and its size
  int specialCrowd = 3;         // enemies alive that call for the special attack (or any boss)
  double tapGap = 0.5;          // seconds between two taps of the same button
  double jumpGap = 0.3;
  double potionGap = 2;
  double pendingLimit = 1.5;    // a skill that could not start in this long is dropped
  double swipeEach = 0.15;      // seconds on each enemy while swiping the special attack
  float swipeLift = 0.8f;       // aim at the body, not the feet
};
constexpr Tuning kT{};

// Reach of each hero's skills, as the hero's skill hits are shaped: box half-widths in front (or on both
// sides), and the inner edge of a ring-shaped reach.
struct Reach {
  float x, y;
  bool bothSides;
  float inner;
};
constexpr Reach kSkillReach[4][2] = {
    {{6.5f, 1, false, 0}, {4, 1.5f, false, 2}},   // hero 1
    {{6.5f, 1, false, 0}, {6.5f, 1, false, 0}},   // hero 2
    {{6, 1.5f, false, 0}, {6, 3, true, 0}},       // hero 3
    {{6, 1.5f, false, 0}, {5, 3, true, 0}},       // hero 4
};

int Sign(float v) { return v < 0 ? -1 : 1; }

float Cost(const BattleView& v, const BattleView::Enemy& e) {
  float cost = std::fabs(e.pos.x - v.hero.x) + kT.costPerHeight * std::fabs(e.pos.y - v.hero.y);
  return e.boss ? cost * kT.bossCost : cost;
}

}  // namespace

bool BattleBrain::MayTap(const std::string& button, double now, double gap) {
  for (Tap& t : lastTaps_) {
    if (t.button != button) continue;
    if (now - t.at < gap) return false;
    t.at = now;
    return true;
  }
  lastTaps_.push_back({button, now});
  return true;
}

int BattleBrain::InSkillReach(const BattleView& v, int skill, int dir) {
  const Reach& r = kSkillReach[std::clamp(v.heroId, 0, 3)][skill == 2 ? 1 : 0];
  int n = 0;
  for (const auto& e : v.enemies) {
    float dx = e.pos.x - v.hero.x, dy = std::fabs(e.pos.y - v.hero.y);
    bool inFront = r.bothSides || (dir > 0 ? dx >= 0 : dx < 0);
    if (inFront && std::fabs(dx) < r.x && std::fabs(dx) > r.inner && dy < r.y) ++n;
  }
  return n;
}

std::optional<BattleBrain::Target> BattleBrain::Choose(const BattleView& v) const {
  if (v.mode == SpawnEnemy::kModeDefend && v.myBase) {
    const BattleView::Enemy* threat = nullptr;
    for (const auto& e : v.enemies)
      if (std::fabs(e.pos.x - v.myBasePos.x) < kT.baseThreat &&
          (!threat || std::fabs(e.pos.x - v.myBasePos.x) < std::fabs(threat->pos.x - v.myBasePos.x)))
        threat = &e;
    if (threat) return Target{threat->id, threat->pos, false};
  }
  const BattleView::Enemy* best = nullptr;
  const BattleView::Enemy* current = nullptr;
  for (const auto& e : v.enemies) {
    if (!best || Cost(v, e) < Cost(v, *best)) best = &e;
    if (target_ && e.id == target_) current = &e;
  }
  // Switching targets every time another enemy steps a little nearer turns the hero back and forth.
  if (current && Cost(v, *current) <= Cost(v, *best) * kT.keepTarget + kT.keepSlack) best = current;
  if (best) return Target{best->id, best->pos, false};
  // Nothing to fight: the monster base, where its fall wins (or brings the boss out) and the hero can reach it.
  const bool baseMission = v.mode == SpawnEnemy::kModeKill || v.mode == SpawnEnemy::kModeBoss;
  if (baseMission && v.monsterBase && v.monsterBasePos.x - kT.baseFront - v.maxX < kT.baseShot)
    return Target{{}, v.monsterBasePos, true};
  return std::nullopt;
}

void BattleBrain::Swipe(const BattleView& v, double now, BattleIntent& out) {
  if (v.enemies.empty()) {
    // Sweep across the view: the shots burst where they land.
    float phase = static_cast<float>(std::fmod(now, 1.0));
    out.swipeAt = Vec2{v.hero.x - 3 + 6 * phase, v.hero.y + kT.swipeLift};
    return;
  }
  if (now - swipeSwitch_ >= kT.swipeEach) {
    swipeTarget_ = (swipeTarget_ + 1) % v.enemies.size();
    swipeSwitch_ = now;
  }
  const Vec2 e = v.enemies[swipeTarget_ % v.enemies.size()].pos;
  out.swipeAt = Vec2{e.x, e.y + kT.swipeLift};
}

BattleIntent BattleBrain::Decide(const BattleView& v, double now) {
  BattleIntent out;
  if (!v.present || v.dead || v.ended) return out;
  if (!v.tutorialButton.empty()) {
    // The guided first battle waits for the button it points at.
    if (MayTap(v.tutorialButton, now, 1.0)) out.tap = v.tutorialButton;
    return out;
  }
  if (v.held) {
    if (v.swipeLayer) Swipe(v, now, out);
    return out;
  }

  std::optional<Target> target = Choose(v);
  target_ = target ? target->id : eng::Ref<eng::GameObject>();
  if (target) {
    if (target->base) ShootBase(v, *target, out);
    else if (!Retreat(v, out)) Engage(v, *target, now, out);
  } else {
    pendingSkill_ = 0;  // nothing to do: stand and let the regeneration work
  }
  if (out.tap.empty()) Extras(v, now, out);
  return out;
}

void BattleBrain::Extras(const BattleView& v, double now, BattleIntent& out) {
  if (v.HealthShare() < kT.lowHealth && v.potionReady[0]) {
    if (MayTap("btnItemSupport0", now, kT.potionGap)) out.tap = "btnItemSupport0";
    return;
  }
  int crowd = 0;
  for (const auto& e : v.enemies)
    if (std::fabs(e.pos.x - v.hero.x) < kT.crowdReach) ++crowd;
  // The power potion speeds the gun and spares its ammunition: worth it only when shooting.
  if (out.gun && !v.powered && v.potionReady[1] && (v.BossAlive() || crowd >= kT.crowd)) {
    if (MayTap("btnItemSupport1", now, kT.potionGap)) out.tap = "btnItemSupport1";
    return;
  }
  if (v.specialReady && (static_cast<int>(v.enemies.size()) >= kT.specialCrowd || v.BossAlive()) &&
      MayTap("btnSpecial", now, kT.tapGap))
    out.tap = "btnSpecial";
}

void BattleBrain::ShootBase(const BattleView& v, const Target& t, BattleIntent& out) const {
  const float gap = t.pos.x - kT.baseFront - v.hero.x;
  out.move = gap > kT.baseShot - 1 ? 1.f : 0.f;
  // A shot never turns the hero: face the base first, then keep shooting.
  if (gap <= kT.baseShot && !v.airborne) {
    if (v.facingRight) out.gun = true;
    else out.move = 1;
  }
}

bool BattleBrain::Retreat(const BattleView& v, BattleIntent& out) const {
  if (v.HealthShare() >= kT.retreatHealth || v.potionReady[0] || v.ammo <= 0 || v.airborne) return false;
  int left = 0, right = 0;
  for (const auto& e : v.enemies) {
    if (std::fabs(e.pos.x - v.hero.x) > kT.retreatReach || std::fabs(e.pos.y - v.hero.y) > 1) continue;
    (e.pos.x < v.hero.x ? left : right)++;
  }
  if ((left == 0) == (right == 0)) return false;  // nobody near, or hemmed in: fight on
  const int away = left > 0 ? 1 : -1;
  const float room = away > 0 ? v.maxX - v.hero.x : v.hero.x - v.minX;
  if (room < kT.wallRoom) return false;
  // Back off facing the crowd: a shot keeps the way the hero faces while the stick walks it backwards.
  out.move = static_cast<float>(away);
  const bool facingCrowd = v.facingRight == (away < 0);
  if (facingCrowd) out.gun = true;
  else out.move = static_cast<float>(-away);  // turn first
  return true;
}

bool BattleBrain::UseSkill(const BattleView& v, int dir, double now, BattleIntent& out) {
  const bool grounded = !v.airborne;
  if (pendingSkill_ == 0 && grounded && !v.inSkill) {
    for (int skill : {1, 2}) {
      const bool ready = skill == 1 ? v.skill1Ready : v.skill2Ready;
      if (ready && InSkillReach(v, skill, dir) > 0) {
        pendingSkill_ = skill;
        pendingSince_ = now;
        break;
      }
    }
  }
  if (pendingSkill_ == 0) return false;
  const bool ready = pendingSkill_ == 1 ? v.skill1Ready : v.skill2Ready;
  if (!ready || now - pendingSince_ > kT.pendingLimit || v.inSkill) {
    pendingSkill_ = 0;
    return false;
  }
  // A skill cannot start during a swing: let the swing end, turned toward the target (the skill hits the way
  // the hero faces).
  out.move = static_cast<float>(dir);
  if (!v.attacking && grounded && v.facingRight == (dir > 0)) {
    const std::string button = pendingSkill_ == 1 ? "btnSkill1" : "btnSkill2";
    if (MayTap(button, now, kT.tapGap)) {
      out.tap = button;
      pendingSkill_ = 0;
    }
  }
  return true;
}

void BattleBrain::Engage(const BattleView& v, const Target& t, double now, BattleIntent& out) {
  const float dx = t.pos.x - v.hero.x, dy = t.pos.y - v.hero.y;
  const float adx = std::fabs(dx), ady = std::fabs(dy);
  const int dir = Sign(dx);

  if (ady < kT.above && UseSkill(v, dir, now, out)) return;

  // ---- a target on a platform higher up: get under it and jump, twice if needed ----
  const BattleView::Platform* targetOn = v.StandingOn(t.pos);
  if (!v.airborne && now - climbSince_ > kT.jumpGap) climbing_ = false;  // landed
  if (dy > kT.above && targetOn) {
    if (aboveSince_ < 0) aboveSince_ = now;
    out.move = adx > 0.3f ? static_cast<float>(dir) : 0.f;
    if (now - aboveSince_ < kT.aboveFor || v.attacking || v.airborne) return;
    if (adx < kT.jumpUnder && MayTap("btnJump", now, kT.jumpGap)) {
      out.tap = "btnJump";
      climbing_ = true;
      climbTop_ = targetOn->top;
      climbSince_ = now;
    }
    return;
  }
  aboveSince_ = -1;
  if (climbing_ && v.airborne) {
    // Up in the air on the way to a platform: steer over it, and jump again at the top of the first jump
    // when it does not reach.
    out.move = adx > 0.3f ? static_cast<float>(dir) : 0.f;
    if (v.jumps == 1 && v.heroVelocity.y < kT.doubleJumpRise && v.hero.y < climbTop_ + 0.2f &&
        MayTap("btnJump", now, kT.jumpGap))
      out.tap = "btnJump";
    return;
  }

  // ---- a target lower down: walk off the platform toward it ----
  if (dy < kT.below) {
    if (const BattleView::Platform* on = v.StandingOn(v.hero, BattleView::kHeroHalfWidth); on && on != targetOn) {
      const bool under = t.pos.x > on->left && t.pos.x < on->right;
      if (under) out.move = (v.hero.x - on->left < on->right - v.hero.x) ? -1.f : 1.f;
      else out.move = static_cast<float>(dir);
      return;
    }
  }

  // ---- level: sword up close, gun at range, else walk up ----
  out.move = static_cast<float>(dir);  // walks up; pinned by a swing, the stick only turns the hero
  if (adx < kT.melee && ady < kT.meleeLevel) {
    out.attack = true;
  } else if (adx < kT.gunRange && ady < kT.gunLevel && v.ammo > 0) {
    // A shot never turns the hero: in the gun form, let it turn before shooting.
    out.gun = !v.gunForm || v.facingRight == (dir > 0);
  }
}
