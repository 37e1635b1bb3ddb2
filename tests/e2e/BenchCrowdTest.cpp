// The named benchmark scenes as scripts use them: `game --headless --bench NAME --count N --frames F` prints
// one parsable figure line, and a request it cannot honour fails instead of printing a figure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>

namespace {

struct Outcome {
  int status = -1;     // exit status, -1 when the program did not exit normally
  std::string stdoutText;
};

// Runs the game with these arguments; stderr is dropped (it only carries what the run saw).
Outcome RunBench(const std::string& args) {
  Outcome out;
  std::string cmd = std::string("'") + GAME_EXE + "' " + args + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 512> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.stdoutText.append(buf.data(), n);
  int raw = pclose(pipe);
  if (raw != -1 && WIFEXITED(raw)) out.status = WEXITSTATUS(raw);
  return out;
}

TEST(BenchCrowdE2E, EachSceneRunsAndPrintsItsTimePerFrame) {
  for (const char* scene : {"crowd", "crowd-box2d"}) {
    SCOPED_TRACE(scene);
    Outcome run = RunBench(std::string("--headless --bench ") + scene + " --count 8 --frames 50");
    ASSERT_EQ(run.status, 0);
    std::smatch m;
    std::regex line(std::string("^bench=") + scene + R"( count=8 frames=50 us_per_frame=([0-9]+(\.[0-9]+)?)\n$)");
    ASSERT_TRUE(std::regex_match(run.stdoutText, m, line)) << run.stdoutText;
    EXPECT_GT(std::stod(m[1].str()), 0.0);
  }
}

TEST(BenchCrowdE2E, RequestsItCannotHonourFailWithoutAFigure) {
  struct Case {
    const char* args;
    const char* why;
  };
  const Case cases[] = {
      {"--headless --bench no-such-scene --count 8 --frames 5", "unknown scene"},
      {"--headless --bench crowd --frames 5", "no --count"},
      {"--headless --bench crowd --count 0 --frames 5", "empty crowd"},
      {"--headless --bench crowd --count 999999999 --frames 5", "absurd crowd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Outcome run = RunBench(c.args);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.stdoutText.find("us_per_frame="), std::string::npos) << run.stdoutText;
  }
}

}  // namespace
