#include <fmt/core.h>

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

#include "bench/figures.h"
#include "bench/probes.h"
#include "fakes/fake_platform.h"

namespace {

// Prints one line a figure, and remembers whether all kept their limits.
class Judge final : public benchmark::BenchmarkReporter {
 public:
  explicit Judge(const bench::Figures& figures) : figures_(figures) {}

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      judge(run, *std::ranges::find(figures_, run.run_name.function_name, &bench::Figure::name));
  }

  bool all_kept() const { return all_kept_; }

 private:
  void judge(const Run& run, const bench::Figure& figure) {
    const double value = run.counters.contains("value") ? run.counters.at("value").value : run.GetAdjustedRealTime();
    const double limit = run.counters.contains("limit") ? run.counters.at("limit").value : figure.limit;
    const bool kept = figure.at_least ? value >= limit : value <= limit;
    all_kept_ = all_kept_ && kept;
    std::cout << fmt::format("{:4} {:48} {:8.2f} {:2}  limit {}{:5g}  {}",
                             kept ? "ok" : (figure.at_least ? "LOW" : "OVER"), figure.name, value, figure.unit,
                             figure.at_least ? ">= " : "", limit, run.report_label)
              << std::endl;
  }

  const bench::Figures& figures_;
  bool all_kept_ = true;
};

bool measure(const std::filesystem::path& folder) {
  bench::prepare_late_games(folder);
  bench::Figures figures;
  for (const bench::Figures& group :
       {bench::process_figures(folder), bench::rule_figures(folder), bench::screen_figures(folder),
        bench::server_figures(folder), bench::held_connection_figures(folder)}) {
    figures.insert(figures.end(), group.begin(), group.end());
  }
  for (const bench::Figure& figure : figures) {
    benchmark::RegisterBenchmark(figure.name.c_str(), figure.measure)
        ->Iterations(figure.iterations)
        ->Unit(benchmark::kMillisecond);
  }
  Judge judge(figures);
  return benchmark::RunSpecifiedBenchmarks(&judge) > 0 && judge.all_kept();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const fakes::TemporaryFolder temporary;
    ::setenv("XDG_RUNTIME_DIR", temporary.path().c_str(), 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    int argument_count = 1;
    const QGuiApplication application(argument_count, argv);
    if (arguments.size() == 3 && arguments[0] == bench::kProbeOption) {
      bench::run_probe(arguments[1], arguments[2]);
      return EXIT_SUCCESS;
    }
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].starts_with('-'))) {
      throw std::invalid_argument("usage: scripts/bench [--benchmark_filter=REGEX] [FOLDER]");
    }
    return measure(arguments.empty() ? temporary.path() : std::filesystem::path(arguments[0])) ? EXIT_SUCCESS
                                                                                               : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
  }
}
