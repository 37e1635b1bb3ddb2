#pragma once
// The store-review prompt of the mobile services package: a modal panel asking the player to rate the game,
// answered with one of four choices (buttons "ReviewRefuse", "ReviewPostpone", "ReviewFeedback",
// "ReviewRate"). A headless run can answer it by script: the scripted choice is taken the frame after the
// prompt shows.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
}

enum class ReviewChoice { Refuse, Postpone, Feedback, Rate };

class ReviewPrompt : public eng::EngineService {
 public:
  // GAME_REVIEW (refuse, postpone, feedback or rate) answers every prompt of the run by script.
  static constexpr const char* kScriptVariable = "GAME_REVIEW";
  explicit ReviewPrompt(eng::Engine& engine);

  static ReviewPrompt& Get();

  // Shows the prompt; onChoice hears the player's answer once. While a prompt is up a second Show is ignored
  // (logged): the player answers the one in front of them.
  void Show(std::function<void(ReviewChoice)> onChoice);
  bool IsShowing() const;
  // What the buttons do: closes the prompt and reports the choice. Nothing when no prompt is up.
  void Choose(ReviewChoice choice);

  void SetScriptedChoice(std::optional<ReviewChoice> choice) { scripted_ = choice; }
  // "refuse", "postpone", "feedback" or "rate".
  static std::optional<ReviewChoice> ParseChoice(const std::string& word);
  static const char* Name(ReviewChoice choice);

  int ShownCount() const { return shown_; }

  void OnAnimate(float dt, float unscaledDt) override;

 private:
  std::function<void(ReviewChoice)> onChoice_;
  eng::Ref<eng::GameObject> panel_;
  std::optional<ReviewChoice> scripted_;
  int64_t shownFrame_ = -1;
  int shown_ = 0;
};
