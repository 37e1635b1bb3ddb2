#pragma once
// The placeholder figure a skeleton is drawn as until real art exists: what it looks like (FigureLook, read
// from the skeleton data's FigureStyle) and how it stands at a moment of an animation (FigurePose, from the
// animation's name and time). Each kind of animation gets its own readable pose, so run, attack, jump, skill
// and death differ at a glance. Pure data and maths, tested without a renderer.
#include <string>

#include "engine/anim/FigureStyle.h"
#include "engine/core/Math.h"

namespace eng {

enum class FigureKind { Humanoid, Beast, Flyer, Blob, Effect };
enum class FigureWeapon { None, Sword, Gun, Bow, Staff, Claws };
enum class FigureAction { Idle, Run, Attack, Jump, Skill, Hurt, Die, Win };

// The drawing's own reading of a FigureStyle: typed kind and weapon, and the colours of every part.
struct FigureLook {
  FigureKind kind = FigureKind::Humanoid;
  FigureWeapon weapon = FigureWeapon::None;
  float height = 1.6f;  // world units, feet to top
  float widthScale = 1;  // horizontal stretch against the kind's usual proportions
  Color body = Color::Hex(0x4a78c8);
  Color head = Color::Hex(0xf0c8a0);
  Color limbs = Color::Hex(0x2c3e5c);
  Color accent = Color::Hex(0xffd040);  // weapon guard, muzzle flash, skill glow
  bool wings = false;
  std::string label;

  // Kind and weapon from their names (unknown ones: humanoid, none); "head", "limbs" (colours) and "wings"
  // (true/false) from the style's extra fields, else derived from the body colour.
  static FigureLook From(const FigureStyle& style);
};

// Angles in degrees. Limb angles: 0 hangs straight down, positive swings toward the facing side (+x), 180 up.
struct FigurePose {
  FigureAction action = FigureAction::Idle;
  float lean = 0;       // body tilt toward the facing side
  float bob = 0;        // lift of the whole figure, in heights
  float forward = 0;    // shift toward the facing side, in heights (lunges)
  float lie = 0;        // falling over: 90 = lying (a humanoid on its back, a beast belly up)
  float squash = 1;     // vertical scale (crouching before a jump)
  float armFront = 10, armBack = -10;
  float legFront = 0, legBack = 0;
  float weapon = 0;     // blade angle relative to the front arm (0 extends the arm); guns stay level with it
  float headTilt = 0;
  float glow = 0;       // 0..1 skill aura
  float flash = 0;      // 0..1 muzzle or impact flash
  float wingFlap = 0;   // -1..1
};

class FigurePoser {
 public:
  // The kind of pose an animation name asks for ("run", "attack2", "skill1", "dead", "GetHit", ...).
  static FigureAction Classify(const std::string& animationName);
  // normalizedTime: 0..1 through the current loop (1 holds a finished one-shot's end); seconds: time since the
  // animation started (idle motion).
  static FigurePose Pose(const std::string& animationName, float normalizedTime, float seconds,
                         const FigureLook& look = {});
};

}  // namespace eng
