#include <fmt/core.h>

#include <algorithm>

#include "bench/figures.h"
#include "common/score_protocol.h"
#include "fakes/fake_platform.h"
#include "fakes/score_server.h"

// The score server's own program while kept connections hold every place it has.
namespace bench {
namespace {

using fakes::Clock;
using namespace std::chrono_literals;

// The slowest of 20 pages, each read by a new client, while 1,100 kept connections from 19 addresses ask for a page
// every 3 s each and never read an answer.
double page_beside_kept_connections() {
  const fakes::TemporaryFolder folder;
  const fakes::ScoreServer server(folder.path() / "scores.sqlite");
  if (server.port() == 0) throw std::runtime_error("the score server did not start: " + server.errors());
  const std::string page = common::page_path(0, common::Ranking::kLabels, 1);
  const fakes::KeptConnections others(server.port(), page, 19, 60, 3s);
  std::this_thread::sleep_for(1s);  // so that they have all asked
  double slowest = 0;
  for (int read = 0; read < 20; ++read) {
    const Clock::time_point asked = Clock::now();
    fakes::Connection reader(server.port());
    reader.send(fakes::get_request(page));
    const bool answered = reader.answer(2s).status == 200;
    slowest =
        std::max(slowest, answered ? std::chrono::duration<double, std::milli>(Clock::now() - asked).count() : 2000.0);
    std::this_thread::sleep_for(200ms);
  }
  return slowest;
}

}  // namespace

Figures held_connection_figures(const std::filesystem::path& /*folder*/) {
  return {
      {"server: a page read while 1,100 kept connections hold it", 1000,
       [](benchmark::State& state) {
         for ([[maybe_unused]] auto _ : state) report(state, page_beside_kept_connections());
       },
       1},
  };
}

}  // namespace bench
