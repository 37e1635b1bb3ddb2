#pragma once
// Small interface chores shared by the hub, the stage map and their overlays: placing a window under a
// container, sliding a panel, filling a localised pattern, showing the tutorial pointer over a button.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class TutorialOverlay;

namespace eng {
class Image;
class Text;
}

class MetaUi {
 public:
  // Parents `child` under `parent` at local position 0, scale 1, anchored position 0, and activates it.
  // Without a parent the child stays where it is (still reset and activated).
  static void Place(eng::GameObject& child, eng::GameObject* parent);
  // Moves an element under another parent without moving it on screen.
  static void ReparentOnScreen(eng::GameObject& element, eng::GameObject& parent);
  // Slides a panel's anchored x to `x`; the callback runs when it arrives.
  static eng::Tween SlideX(eng::GameObject& panel, float x, float seconds, eng::Ease ease,
                           std::function<void()> onArrive = nullptr);
  // Closes a window: `leave` starts its panel's way out and the window is destroyed when that tween ends; a
  // window whose panel is gone goes at once.
  static void CloseWindow(eng::GameObject& window, eng::GameObject* panel,
                          const std::function<eng::Tween(eng::GameObject& panel)>& leave);

  static void SetActive(const eng::Ref<eng::GameObject>& obj, bool on);
  // Shows `sprite` at its natural size (an icon whose art decides its size); no sprite leaves the size alone.
  static void SetNativeImage(const eng::Ref<eng::Image>& image, const eng::SpriteRef& sprite);
  // sprites[i], or none when the screen's list is shorter.
  static eng::SpriteRef Pick(const std::vector<eng::SpriteRef>& sprites, size_t i);
  static void SetText(const eng::Ref<eng::Text>& text, const std::string& s);
  // "{0} +{1}" style patterns: each {i} becomes args[i]; other braces stay.
  static std::string Format(const std::string& pattern, const std::vector<std::string>& args);
  // The localised pattern of `term` filled with args.
  static std::string FormatTerm(const std::string& term, const std::vector<std::string>& args);

  // Shows the tutorial overlay ("Tutorial") over `button`: the overlay goes under `pointMid` at the button's
  // place, the button moves under it at sibling index 1 (above its shade, below its pointer) at scale 1, and
  // pressing the button also runs the overlay's step machine; the button's own handler still runs.
  // `handOver` gives the overlay's tutorial the screen that shows it (not called when the overlay has none). With `centreButton` the button is set to the
  // overlay's centre instead of keeping its exact place. Returns the overlay, or nullptr when there is none.
  static eng::GameObject* ShowTutorial(eng::GameObject& button, eng::GameObject* pointMid, bool centreButton,
                                       const std::function<void(TutorialOverlay& overlay)>& handOver);
};
