#pragma once
// Opens web, store and mail links with the desktop's opener (xdg-open). Only the link kinds the game uses are
// let through, so a bad setting cannot start an arbitrary program. Headless runs and tests only log and record
// the links.
#include <string>
#include <vector>

#include "engine/core/EngineService.h"

namespace eng {
class Engine;
}

class UrlOpener : public eng::EngineService {
 public:
  explicit UrlOpener(eng::Engine& engine);
  ~UrlOpener() override;

  static UrlOpener& Get();

  // True when the link was accepted: recorded, and handed to the opener when launching is on. A link the
  // opener could not be started for is neither recorded nor reported as opened.
  bool Open(const std::string& url);
  // Schemes http, https, mailto, market, itms-apps and fb, with no blanks or control characters.
  static bool IsAllowed(const std::string& url);

  // Every link of this run that was opened (or recorded headless), in order.
  const std::vector<std::string>& Opened() const { return opened_; }
  // Launching the opener is on in a window and off headless.
  void SetLaunch(bool on) { launch_ = on; }
  bool Launches() const { return launch_; }

  void OnEndOfFrame() override;  // reaps finished opener processes

 private:
  std::vector<std::string> opened_;
  std::vector<int> children_;
  bool launch_;
};
