/*
 * Runs in one of two modes, chosen by the arguments. With the probe option it runs a single probe
 * in this process and ends; otherwise it prepares the late games, registers the figures with
 * Google Benchmark and lets a Judge print and weigh the results. The exit status is 0 for success,
 * 1 when the run falls short, and 2 for an exception.
 */
#include <fmt/core.h>

#include <QGuiApplication>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>

#include "bench/figures.h"
#include "bench/probes.h"
#include "fakes/fake_platform.h"

namespace {

// Prints one line a figure, and remembers whether each was measured and all kept their limits.
class Judge final : public benchmark::BenchmarkReporter {
 public:
  // Holds a reference, so the list of figures has to outlive the judge. Without `judged` the
  // verdict column stays blank, though all_kept_ is still tracked.
  Judge(const bench::Figures& figures, bool judged) : figures_(figures), judged_(judged) {}

  // True lets the benchmarks go ahead; false would stop them.
  bool ReportContext(const Context& /*context*/) override { return true; }
  // function_name is the registered name without suffixes such as the iteration count, so it
  // matches Figure::name. Names have to be unique, or the first figure's limit would judge both.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      judge(run, *std::ranges::find(figures_, run.run_name.function_name, &bench::Figure::name));
  }

  // Each figure that no run gave a value, on a line of its own.
  bool all_measured() {
    // Meant for after the runs, when measured_ is complete.
    for (const bench::Figure& figure : figures_) {
      if (!measured_.contains(figure.name)) missing(figure.name, "never measured");
    }
    return all_measured_;
  }
  bool all_kept() const { return all_kept_; }

 private:
  void judge(const Run& run, const bench::Figure& figure) {
    if (run.counters.contains("skipped")) {
      measured_.insert(figure.name);
      std::cout << fmt::format("{:4} {:48} {}", "SKIP", figure.name, run.report_label) << std::endl;
      return;
    }
    // Without a reported value this is the real time of one iteration, in the milliseconds set at
    // registration.
    const double value = run.counters.contains("value") ? run.counters.at("value").value : run.GetAdjustedRealTime();
    // A NaN or an infinity, such as from a ratio whose divisor was 0, counts as missing and gets
    // no verdict.
    if (run.error_occurred || !std::isfinite(value)) {
      missing(figure.name, run.error_occurred ? run.error_message : "no value");
      return;
    }
    measured_.insert(figure.name);
    const double limit = run.counters.contains("limit") ? run.counters.at("limit").value : figure.limit;
    // The limit itself is kept: against 120, a value of 120 is ok and 120.1 is OVER, or with
    // `at_least` 119.9 is LOW.
    const bool kept = figure.at_least ? value >= limit : value <= limit;
    all_kept_ = all_kept_ && kept;
    const char* verdict = !judged_ ? "" : kept ? "ok" : figure.at_least ? "LOW" : "OVER";
    std::cout << fmt::format("{:4} {:48} {:8.2f} {:2}  limit {}{:5g}  {}", verdict, figure.name, value, figure.unit,
                             figure.at_least ? ">= " : "", limit, run.report_label)
              << std::endl;
  }

  void missing(const std::string& name, const std::string& why) {
    all_measured_ = false;
    std::cout << fmt::format("{:4} {:48} {}", "NONE", name, why) << std::endl;
  }

  const bench::Figures& figures_;
  bool judged_;
  std::set<std::string> measured_;
  bool all_measured_ = true;
  bool all_kept_ = true;
};

bool measure(const std::filesystem::path& folder, bench::Length length) {
  bench::prepare_late_games(folder, length);
  bench::Figures figures;
  for (const bench::Figures& group :
       {bench::process_figures(folder), bench::rule_figures(folder), bench::screen_figures(folder),
        bench::server_figures(folder), bench::held_connection_figures(folder)}) {
    figures.insert(figures.end(), group.begin(), group.end());
  }
  // A fixed count keeps the library from choosing its own number of iterations, so a costly figure
  // with a count of 1 does its work once.
  for (const bench::Figure& figure : figures) {
    benchmark::RegisterBenchmark(figure.name.c_str(), figure.measure)
        ->Iterations(figure.iterations)
        ->Unit(benchmark::kMillisecond);
  }
  const bool judged = length == bench::Length::kWhole;
  if (!judged)
    std::cout << "Short games: the figures are shown beside their limits, which are not judged." << std::endl;
  Judge judge(figures, judged);
  // A filter that matches nothing runs 0 benchmarks, which fails the run.
  const bool ran = benchmark::RunSpecifiedBenchmarks(&judge) > 0;
  // A filter measures only the figures that it names.
  const bool filtered = !benchmark::GetBenchmarkFilter().empty() && benchmark::GetBenchmarkFilter() != "all";
  // With a filter all_measured() is not called, so the figures left out print no NONE lines.
  const bool measured = filtered || judge.all_measured();
  return ran && measured && (!judged || judge.all_kept());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Takes the library's own flags out of argv and lowers argc.
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // erase() returns how many it removed, so the option may stand anywhere and the argument
    // counts below leave it out.
    const auto length = std::erase(arguments, bench::kShortOption) > 0 ? bench::Length::kShort : bench::Length::kWhole;
    const fakes::TemporaryFolder temporary;
    ::setenv("XDG_RUNTIME_DIR", temporary.path().c_str(), 0);
    const bool in_window =
        arguments.size() == 3 && arguments[0] == bench::kProbeOption && bench::needs_window(arguments[1]);
    // Qt reads the platform when the application is constructed, so it is set before that.
    qputenv("QT_QPA_PLATFORM", in_window ? "xcb" : "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt keeps a reference to this count, which therefore has to live as long as the application.
    int argument_count = 1;
    const QGuiApplication application(argument_count, argv);
    if (arguments.size() == 3 && arguments[0] == bench::kProbeOption) {
      bench::run_probe(arguments[1], arguments[2], length);
      return EXIT_SUCCESS;
    }
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].starts_with('-'))) {
      throw std::invalid_argument("usage: scripts/bench [--short] [--benchmark_filter=REGEX] [FOLDER]");
    }
    // A folder given by the caller keeps its late games, and a later run there does not play them
    // again.
    const std::filesystem::path folder = arguments.empty() ? temporary.path() : std::filesystem::path(arguments[0]);
    // Short games are kept apart from whole ones.
    return measure(length == bench::Length::kShort ? folder / "short" : folder, length) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
  }
}
