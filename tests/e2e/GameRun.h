#pragma once
// Runs the built game executable (GAME_EXE) as a player or a script would, and hands back its exit status and
// what it printed on stdout. Each run gets a data directory of its own unless the caller passes one.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

struct GameRun {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;  // stdout

  // The last line of stdout as JSON (a null value when it is not JSON).
  nlohmann::json Json() const {
    std::string text = out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    size_t nl = text.rfind('\n');
    return nlohmann::json::parse(nl == std::string::npos ? text : text.substr(nl + 1), nullptr, false);
  }
};

// A path as one word of a shell command line.
inline std::string ShellArg(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A fresh directory under the temp dir, removed when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& tag) {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("dh-e2e-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string Arg() const { return ShellArg(path_); }

 private:
  std::filesystem::path path_;
};

// `game ARGS`; stderr (the run's log) is dropped.
inline GameRun RunGame(const std::string& args) {
  GameRun run;
  std::string cmd = std::string("'") + GAME_EXE + "' " + args + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) run.out.append(buf.data(), n);
  int raw = pclose(pipe);
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  return run;
}

}  // namespace e2e
