#pragma once
// The tutorial pointer of an upgrade screen: shows the overlay over one of the screen's buttons and puts the
// button back where it lived once its step is done. A lifted button is a child of the overlay, and the overlay
// goes as soon as its step has run, so a screen must take its button back before pointing at the next one.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/UiRect.h"

class TutorialOverlay;

class ScreenPointer {
 public:
  using HandOver = std::function<void(TutorialOverlay& overlay)>;

  // Shows the overlay over `button` under `parent` (the screen's pointParent); returns it, or nullptr when
  // this build has no tutorial overlay.
  eng::GameObject* Show(eng::GameObject& button, eng::GameObject* parent, const HandOver& handOver);
  // Every lifted button back under its home, where it was, without the listeners the tutorial added.
  void ReturnAll();
  // Puts one button under `home` instead of where it was lifted from, at the home's centre.
  void ReturnTo(const eng::Ref<eng::GameObject>& button, eng::GameObject& home);

 private:
  struct Home {
    eng::Ref<eng::GameObject> button;
    eng::Ref<eng::GameObject> parent;
    int sibling = 0;
    eng::UiRect rect;
    eng::Vec2 scale{1, 1};
  };
  std::vector<Home> homes_;
};
