/*
 * Lends a button to the tutorial overlay and takes it back. Show records the button's parent,
 * sibling index, rect and scale before ShowTutorial changes them. ReturnAll restores from those
 * records, while ReturnTo gives the button a new home.
 */
#include "game/meta/ScreenPointer.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/meta/MetaUi.h"

eng::GameObject* ScreenPointer::Show(eng::GameObject& button, eng::GameObject* parent, const HandOver& handOver) {
  Home home{eng::Ref<eng::GameObject>(&button), eng::Ref<eng::GameObject>(button.Parent()), button.SiblingIndex(),
            button.rect, button.transform.LocalScale()};
  eng::GameObject* overlay = MetaUi::ShowTutorial(button, parent, false, handOver);
  // A button without a parent has no home to return to, so it is not recorded.
  if (overlay && home.parent) homes_.push_back(home);
  return overlay;
}

void ScreenPointer::ReturnAll() {
  for (Home& h : homes_) {
    eng::GameObject* b = h.button.Get();
    eng::GameObject* parent = h.parent.Get();
    // A button already back under its parent is skipped, so its place and listeners stay
    // untouched.
    if (!b || !parent || b->Parent() == parent) continue;
    b->SetParent(parent, false);
    b->SetSiblingIndex(h.sibling);
    b->rect = h.rect;
    b->transform.SetLocalScale(h.scale);
    if (auto* button = b->GetComponent<eng::Button>()) button->onClick.RemoveAllListeners();
  }
  homes_.clear();
}

void ScreenPointer::ReturnTo(const eng::Ref<eng::GameObject>& button, eng::GameObject& home) {
  eng::GameObject* b = button.Get();
  // The record goes first, or a later ReturnAll would pull the button back to its old parent.
  std::erase_if(homes_, [b](const Home& h) { return h.button.Get() == b; });
  if (!b) return;
  MetaUi::Place(*b, &home);
  if (auto* click = b->GetComponent<eng::Button>()) click->onClick.RemoveAllListeners();
}
