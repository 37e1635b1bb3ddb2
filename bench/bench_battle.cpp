// Whole battles as the game runs them, measured on the built executable (`game`, next to this program):
//  - one stage-1 battle headless, played by the bot on a fresh profile: simulated seconds per wall second
//    (the balance runner times the battle scene alone, boot excluded);
//  - the peak memory (max resident set) of a 30-stage balance run with the strong profile: thirty engines
//    made and torn down one after another in one process, so anything a battle leaks adds up.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

std::filesystem::path GameExe() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "game";
}

struct Child {
  int status = -1;
  std::string out;
  long maxRssKb = 0;
  double wallSeconds = 0;
};

// Runs the game with `args` (stdout captured, stderr dropped) and waits for it, taking its resource use.
Child Run(const std::vector<std::string>& args) {
  Child c;
  int fds[2];
  if (pipe(fds) != 0) return c;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    FILE* null = std::fopen("/dev/null", "w");
    if (null) dup2(fileno(null), STDERR_FILENO);
    const std::string exe = GameExe().string();
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::array<char, 4096> buf{};
  ssize_t n;
  while ((n = read(fds[0], buf.data(), buf.size())) > 0) c.out.append(buf.data(), static_cast<size_t>(n));
  close(fds[0]);
  int raw = 0;
  rusage use{};
  if (pid > 0 && wait4(pid, &raw, 0, &use) == pid && WIFEXITED(raw)) c.status = WEXITSTATUS(raw);
  c.maxRssKb = use.ru_maxrss;
  c.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return c;
}

nlohmann::json Stages(const Child& c) {
  nlohmann::json j = nlohmann::json::parse(c.out, nullptr, false);
  return j.is_object() ? j.value("stages", nlohmann::json::array()) : nlohmann::json::array();
}

void BM_Stage1BattleHeadless(benchmark::State& state) {
  if (!std::filesystem::exists(GameExe())) {
    state.SkipWithError("the game executable is not next to this benchmark");
    return;
  }
  double sim = 0, wall = 0;
  long rss = 0;
  std::string outcome;
  for (auto _ : state) {
    Child c = Run({"--headless", "--balance", "1", "--seed", "1", "--report", "json"});
    nlohmann::json stages = Stages(c);
    if (c.status != 0 || stages.size() != 1) {
      state.SkipWithError("the balance run failed");
      break;
    }
    const auto& s = stages[0];
    sim += s.value("sim_seconds", 0.0);
    wall += s.value("wall_seconds", 0.0);
    outcome = s.value("outcome", "");
    rss = std::max(rss, c.maxRssKb);
    state.SetIterationTime(s.value("wall_seconds", 0.0));
  }
  if (wall > 0) state.counters["sim_s_per_wall_s"] = sim / wall;
  state.counters["sim_seconds"] = sim / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["peak_rss_MiB"] = static_cast<double>(rss) / 1024.0;  // one battle: the baseline of the next
  state.SetLabel("outcome " + outcome);
}
BENCHMARK(BM_Stage1BattleHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BalanceRun30StagesPeakMemory(benchmark::State& state) {
  if (!std::filesystem::exists(GameExe())) {
    state.SkipWithError("the game executable is not next to this benchmark");
    return;
  }
  long rss = 0;
  int wins = 0;
  for (auto _ : state) {
    Child c = Run({"--headless", "--balance", "1-30", "--profile", "strong", "--seed", "1", "--report", "json"});
    nlohmann::json stages = Stages(c);
    if (c.status != 0 || stages.size() != 30) {
      state.SkipWithError("the balance run failed");
      break;
    }
    rss = std::max(rss, c.maxRssKb);
    wins = 0;
    for (const auto& s : stages) wins += s.value("outcome", "") == "win";
    state.SetIterationTime(c.wallSeconds);
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(rss) / 1024.0;
  state.counters["wins"] = wins;
}
BENCHMARK(BM_BalanceRun30StagesPeakMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
