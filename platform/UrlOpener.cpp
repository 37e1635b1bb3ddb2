/*
 * Checks a link against a fixed list of schemes, then starts a desktop process for it or, with
 * launching off, just records it. Open keeps the id of each started process in children_, and
 * OnEndOfFrame drops those that have finished, so neither the caller nor the frame waits for one.
 * A link enters opened_ only once its start has succeeded or been skipped.
 */
#include "platform/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Engine.h"

extern char** environ;

UrlOpener::UrlOpener(eng::Engine& engine) : launch_(!engine.Config().headless) {}

UrlOpener::~UrlOpener() {
  for (int pid : children_) waitpid(pid, nullptr, WNOHANG);
}

UrlOpener& UrlOpener::Get() { return eng::Engine::Get().Service<UrlOpener>(); }

bool UrlOpener::IsAllowed(const std::string& url) {
  static const std::array<std::string, 6> kSchemes = {"http://", "https://", "mailto:", "market://",
                                                      "itms-apps://", "fb://"};
  if (url.size() > 2048) return false;
  for (unsigned char ch : url)
    if (std::iscntrl(ch) || std::isspace(ch)) return false;
  return std::any_of(kSchemes.begin(), kSchemes.end(), [&](const std::string& s) {
    return url.size() > s.size() && url.compare(0, s.size(), s) == 0;
  });
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    eng::Log::Warn("UrlOpener: refused to open '", url, "'");
    return false;
  }
  eng::Log::Info("UrlOpener: open ", url);
  if (!launch_) {
    opened_.push_back(url);
    return true;
  }

  // The link goes as one argument to the opener: no shell ever sees it.
  std::string program = "xdg-open";
  std::array<char*, 3> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    // Nothing came up for the player, so the caller can say so instead of waiting on a page.
    eng::Log::Warn("UrlOpener: could not start xdg-open for ", url);
    return false;
  }
  opened_.push_back(url);
  children_.push_back(pid);
  return true;
}

void UrlOpener::OnEndOfFrame() {
  // With WNOHANG, waitpid gives 0 while the process still runs; its id or -1 both mean there is
  // nothing left to wait for.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
