#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline constexpr double kFrameMilliseconds = 16;

// Its value is the time of one iteration, unless `measure` calls report(). It keeps its limit when no higher, or when
// `at_least`, no lower.
struct Figure {
  std::string name;
  double limit;
  std::function<void(benchmark::State&)> measure;
  int iterations = 20;
  std::string unit = "ms";
  bool at_least = false;
};
using Figures = std::vector<Figure>;

inline void report(benchmark::State& state, double value) { state.counters["value"] = value; }
// For a figure that cannot be measured on this machine: the run says why, and counts it neither kept nor missing.
inline void skip(benchmark::State& state, const std::string& why) {
  for ([[maybe_unused]] auto _ : state) continue;
  state.counters["skipped"] = 1;
  state.SetLabel(why);
}
// For a limit that is itself measured in the run.
inline void report(benchmark::State& state, double value, double limit) {
  report(state, value);
  state.counters["limit"] = limit;
}

// `folder` holds the late games; see probes.h.
Figures process_figures(const std::filesystem::path& folder);
Figures rule_figures(const std::filesystem::path& folder);
Figures screen_figures(const std::filesystem::path& folder);
Figures server_figures(const std::filesystem::path& folder);
Figures held_connection_figures(const std::filesystem::path& folder);

}  // namespace bench
