/*
 * Shows one modal panel at a time and hands the answer to the callback of the Show that opened it.
 * The buttons and the scripted answer in OnAnimate both end in Choose, which closes the panel
 * before it calls back. IsShowing guards both ends: Show turns away a second prompt, and Choose
 * does nothing without one.
 */
#include "platform/ReviewPrompt.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/ModalPanel.h"

ReviewPrompt::ReviewPrompt(eng::Engine&) {
  if (const char* word = std::getenv(kScriptVariable)) {
    // An unknown word leaves scripted_ empty, so prompts wait for a click as usual.
    scripted_ = ParseChoice(word);
    if (!scripted_) eng::Log::Error("ReviewPrompt: ", kScriptVariable, " '", word, "' is not a choice; ignored");
  }
}

ReviewPrompt& ReviewPrompt::Get() { return eng::Engine::Get().Service<ReviewPrompt>(); }

const char* ReviewPrompt::Name(ReviewChoice choice) {
  switch (choice) {
    case ReviewChoice::Refuse: return "refuse";
    case ReviewChoice::Postpone: return "postpone";
    case ReviewChoice::Feedback: return "feedback";
    case ReviewChoice::Rate: return "rate";
  }
  return "?";
}

// Compares against Name, so each spelling is kept in one place. The match is exact: "Rate" gives
// nullopt.
std::optional<ReviewChoice> ReviewPrompt::ParseChoice(const std::string& word) {
  for (ReviewChoice c : {ReviewChoice::Refuse, ReviewChoice::Postpone, ReviewChoice::Feedback, ReviewChoice::Rate})
    if (word == Name(c)) return c;
  return std::nullopt;
}

// Asks the panel itself, so a panel destroyed by other code does not block the next Show.
bool ReviewPrompt::IsShowing() const { return panel_ && !panel_->IsDestroyed(); }

void ReviewPrompt::Show(std::function<void(ReviewChoice)> onChoice) {
  if (IsShowing()) {
    eng::Log::Warn("ReviewPrompt: already showing; the new request is ignored");
    return;
  }
  ++shown_;
  onChoice_ = std::move(onChoice);
  shownFrame_ = eng::Engine::Get().Clock().frameCount;
  eng::Log::Info("ReviewPrompt: shown");

  const std::string& name = Device::Get().DisplayName();
  eng::GameObject& root = ModalPanel::OpenRoot("ReviewPrompt", {0, 0, 0, 0.55f}, ModalPanel::kSortingOrder + 10);
  eng::GameObject& box = ModalPanel::AddBox(root, "ReviewBox", {700, 420}, eng::Color::Hex(0xf3efe6));
  ModalPanel::AddText(box, "ReviewTitle", name, 36, {0, 160}, {640, 50}, eng::Color::Hex(0x1c232b)).layout.bold =
      true;
  ModalPanel::AddText(box, "ReviewMessage", "Enjoying " + name + "? A few stars in the store would help a lot.",
                      26, {0, 90}, {620, 80}, eng::Color::Hex(0x33404d));
  struct Row {
    const char* object;
    const char* label;
    ReviewChoice choice;
    eng::Vec2 at;
    unsigned color;
  };
  static const Row kRows[] = {
      {"ReviewRate", "Rate now", ReviewChoice::Rate, {-160, -10}, 0x2f9e44},
      {"ReviewFeedback", "Send feedback", ReviewChoice::Feedback, {160, -10}, 0x2f7fd1},
      {"ReviewPostpone", "Later", ReviewChoice::Postpone, {-160, -110}, 0x6c7a89},
      {"ReviewRefuse", "No, thanks", ReviewChoice::Refuse, {160, -110}, 0x8a5a5a},
  };
  for (const Row& row : kRows) {
    // Captured by value, because the button runs its lambda long after this loop has ended.
    ReviewChoice choice = row.choice;
    ModalPanel::AddButton(box, row.object, row.label, row.at, {280, 72}, eng::Color::Hex(row.color),
                          [this, choice] { Choose(choice); });
  }
  panel_ = eng::Ref<eng::GameObject>(&root);
}

void ReviewPrompt::Choose(ReviewChoice choice) {
  if (!IsShowing()) return;
  eng::Destroy(*panel_);
  panel_.Reset();
  eng::Log::Info("ReviewPrompt: player chose ", Name(choice));
  // The callback is taken out and the member cleared before the call, so a callback may call Show
  // again without its new onChoice_ being wiped afterwards.
  auto fn = std::move(onChoice_);
  onChoice_ = nullptr;
  if (fn) fn(choice);
}

void ReviewPrompt::OnAnimate(float, float) {
  // A prompt shown in frame 20 is answered in frame 21 at the earliest.
  if (scripted_ && IsShowing() && eng::Engine::Get().Clock().frameCount > shownFrame_) Choose(*scripted_);
}
