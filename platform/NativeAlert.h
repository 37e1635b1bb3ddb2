#pragma once
// The phone's native alert dialog: a title, one message and an OK button, shown as a modal panel above the
// game. Alerts stack; each closes on its own OK ("AlertOk"). Every alert is also logged and kept in the
// history, so headless runs and tests can see what the player was told.
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
}

class NativeAlert : public eng::EngineService {
 public:
  explicit NativeAlert(eng::Engine&) {}

  static NativeAlert& Get();

  struct Shown {
    std::string title;
    std::string message;
  };

  void Show(const std::string& title, const std::string& message);
  // Alerts still open.
  int OpenCount() const;
  // Closes the oldest open alert (what its OK button does).
  void DismissOldest();

  const std::vector<Shown>& History() const { return history_; }

 private:
  std::vector<Shown> history_;
  std::vector<eng::Ref<eng::GameObject>> open_;
};
