#include "app/Bench.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "app/bench/CrowdBench.h"
#include "app/bench/CrowdBox2dBench.h"
#include "app/bench/CrowdLayout.h"
#include "engine/core/Log.h"

namespace {

struct NamedBench {
  const char* name;
  CrowdRun (*run)(int count, int frames, uint64_t seed);
};

// One row per scene; --count and --frames mean the same for each.
constexpr NamedBench kBenches[] = {
    {"crowd", RunCrowdBench},              // engine objects and components
    {"crowd-box2d", RunCrowdBox2dBench},   // the same scene on Box2D alone: the floor
};

std::string KnownNames() {
  std::string names;
  for (const NamedBench& b : kBenches) names += (names.empty() ? "" : ", ") + std::string(b.name);
  return names;
}

}  // namespace

int RunNamedBench(const CommandLine& cl) {
  const NamedBench* bench = nullptr;
  for (const NamedBench& b : kBenches)
    if (cl.bench == b.name) bench = &b;
  if (!bench) {
    std::cerr << "game: unknown benchmark '" << cl.bench << "' (known: " << KnownNames() << ")\n";
    return 2;
  }
  if (cl.count <= 0 || cl.count > CrowdLayout::kMaxCount) {
    std::cerr << "game: --bench " << bench->name << " needs --count N with 1 <= N <= " << CrowdLayout::kMaxCount
              << " (got " << cl.count << ")\n";
    return 2;
  }
  const int frames = cl.frames.value_or(CrowdLayout::kDefaultFrames);

  eng::Log::SetMinLevel(eng::LogLevel::Warning);  // setup chatter would land in the figures' output
  CrowdRun run = bench->run(cl.count, frames, cl.seed);

  // The figure on stdout (scripts parse it); what the run saw on stderr, for checking the scene.
  std::printf("bench=%s count=%d frames=%d us_per_frame=%.2f\n", bench->name, run.count, run.frames,
              run.MicrosPerFrame());
  std::fflush(stdout);
  std::fprintf(stderr, "bench=%s seen: physics_steps=%lld found_min=%zu found_max=%zu hops=%ld attacks=%ld",
               bench->name, static_cast<long long>(run.physicsSteps), run.fewestFound, run.mostFound, run.hops,
               run.attacks);
  auto perFrame = [&run](const char* what, double seconds) {
    if (seconds >= 0 && run.frames > 0) std::fprintf(stderr, " %s=%.2f", what, seconds * 1e6 / run.frames);
  };
  perFrame("box2d_step_us_per_frame", run.box2dSeconds);
  perFrame("physics_step_us_per_frame", run.physicsSeconds);
  perFrame("query_us_per_frame", run.querySeconds);
  std::fprintf(stderr, "\n");
  return 0;
}
