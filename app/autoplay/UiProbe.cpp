/*
 * Decides which interface elements a touch would really reach. Names go through the shared
 * ObjectIndex, and FirstNamed returns the first object its test accepts. Pressable is the strict
 * test, used for named buttons and for the tutorial's pointer alike; Centre gives the point that
 * it checks.
 */
#include "app/autoplay/UiProbe.h"

#include "app/autoplay/ObjectIndex.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/TutorialController.h"

namespace UiProbe {

namespace {
bool Live(const eng::GameObject& o) { return !o.IsDestroyed() && o.ActiveInHierarchy(); }

// Name is either a string or a NameKey; the matching overload of Named is picked at compile time.
template <class Name, class Fn>
eng::GameObject* FirstNamed(const Name& name, Fn accept) {
  for (eng::GameObject* o : ObjectIndex::Shared().Named(name))
    if (accept(*o)) return o;
  return nullptr;
}
}  // namespace

std::optional<eng::Vec2> Centre(const eng::GameObject& element) {
  auto rect = eng::UiSystem::ScreenRect(element);
  if (!rect) return std::nullopt;
  return rect->Center();
}

// Runs the cheap refusals first and the screen pick last. The final test compares buttons, not
// objects, so a picked object that resolves to the same button still counts, while a window on top
// makes it nullptr.
eng::Button* Pressable(eng::GameObject& element) {
  if (!Live(element) || !element.IsUi()) return nullptr;
  eng::Button* button = eng::UiSystem::ButtonFor(&element);
  if (!button || !button->Interactable()) return nullptr;
  auto at = Centre(element);
  if (!at) return nullptr;
  eng::Input* input = eng::Engine::Get().FindService<eng::Input>();
  if (!input) return nullptr;
  // Another element over the centre would take the touch.
  return eng::UiSystem::ButtonFor(input->Pick(*at)) == button ? button : nullptr;
}

bool Under(eng::Vec2 screen, const eng::GameObject& element) {
  eng::Input* input = eng::Engine::Get().FindService<eng::Input>();
  if (!input) return false;
  // Climbs from the topmost element through its parents, so a child drawn over the element counts
  // as the element itself. Nothing picked gives false.
  for (const eng::GameObject* o = input->Pick(screen); o; o = o->Parent())
    if (o == &element) return true;
  return false;
}

eng::GameObject* FindPressable(const std::string& name) {
  return FirstNamed(name, [](eng::GameObject& o) { return Pressable(o) != nullptr; });
}

eng::GameObject* FindPressable(ObjectIndex::NameKey name) {
  return FirstNamed(name, [](eng::GameObject& o) { return Pressable(o) != nullptr; });
}

namespace {
// The live tutorial controllers, looked for again only when the scenes changed.
const std::vector<TutorialController*>& TutorialControllers() {
  static std::vector<TutorialController*> found;
  static eng::HierarchyStamp looked;
  // The stamp is taken after the search, so the list is reused until the hierarchy changes again.
  if (looked.Changed()) {
    found = eng::FindObjectsOfType<TutorialController>();
    looked.Take();
  }
  return found;
}
}  // namespace

eng::GameObject* TutorialButton() {
  // A pointed button that is covered or disabled is passed over and the next controller is asked.
  for (TutorialController* t : TutorialControllers())
    if (eng::GameObject* b = t->PointedButton(); b && Pressable(*b)) return b;
  return nullptr;
}

eng::GameObject* FindActive(const std::string& name) {
  // Accepts everything because Named already leaves out destroyed and inactive objects.
  return FirstNamed(name, [](eng::GameObject&) { return true; });
}

eng::GameObject* FindActive(ObjectIndex::NameKey name) {
  return FirstNamed(name, [](eng::GameObject&) { return true; });
}

}  // namespace UiProbe
