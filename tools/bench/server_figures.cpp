#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "bench/figures.h"
#include "fakes/fake_platform.h"
#include "fakes/score_server.h"
#include "label_core/rules/new_game.h"
#include "label_core/rules/score_requests.h"
#include "scores/store.h"

// The score server's own program, measured over loopback against the labels that a file of the bench's folder holds.
namespace bench {
namespace {

using benchmark::State;
using common::Ranking;
using fakes::Clock;
using fakes::Connection;
using std::filesystem::path;
using namespace std::chrono_literals;

constexpr int kClients = 8;
constexpr int kPageSize = 10;
constexpr auto kLoadTime = 3s;
constexpr int kMostRequests = 200'000;  // for each client, however fast the server
const int kLastPage = common::pages_of(Ranking::kLabels);
const std::string kPage = common::page_path(0, Ranking::kLabels, kLastPage);

void execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

// A file of `labels` labels in the first campaign, scored 1 to `labels`, written once and kept in the folder.
path labels_file(const path& folder, int labels) {
  const path file = folder / fmt::format("scores-{}.sqlite", labels);
  { const scores::Store schema(file); }
  sqlite3* opened = nullptr;
  sqlite3_open(file.c_str(), &opened);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  sqlite3_stmt* made = nullptr;
  sqlite3_prepare_v2(opened, "SELECT count(*) FROM entries WHERE campaign = 0 AND ranking = 0", -1, &made, nullptr);
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(made, sqlite3_finalize);
  if (sqlite3_step(made) == SQLITE_ROW && sqlite3_column_int64(made, 0) >= labels) return file;

  execute(opened, "BEGIN");
  sqlite3_prepare_v2(
      opened,
      "INSERT INTO entries (campaign, game, owner, ranking, value, headline, detail) VALUES (0, ?1, x'', 0, ?1, "
      "'Label ' || ?1 || '   ·   SCORE: ' || ?1, 'ALB: 0   ·   VID: 0')",
      -1, &made, nullptr);
  statement.reset(made);
  if (made == nullptr) throw std::runtime_error(sqlite3_errmsg(opened));
  for (int label = 1; label <= labels; ++label) {
    sqlite3_bind_int64(made, 1, label);
    if (sqlite3_step(made) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(opened));
    sqlite3_reset(made);
  }
  execute(opened, "COMMIT");
  return file;
}

// How often python3's sqlite3 reads the last page of labels from `file` in a second, on one core.
double python_page_reads(const path& file) {
  const path script = file.parent_path() / "page_reads.py";
  std::ofstream(script) << fmt::format(R"(import sqlite3, sys, time
database = sqlite3.connect(sys.argv[1])
query = ("SELECT value, headline, detail FROM entries WHERE campaign = 0 AND ranking = 0 "
         "ORDER BY value DESC, serial LIMIT {} OFFSET {}")
database.execute(query).fetchall()
count, start = 0, time.perf_counter()
while time.perf_counter() - start < 2:
    database.execute(query).fetchall()
    count += 1
print(count / (time.perf_counter() - start))
)",
                                       kPageSize, (kLastPage - 1) * kPageSize);
  const std::string command = fmt::format("python3 '{}' '{}'", script.string(), file.string());
  const std::unique_ptr<FILE, int (*)(FILE*)> python(::popen(command.c_str(), "r"), ::pclose);
  double reads = 0;
  if (python == nullptr || std::fscanf(python.get(), "%lf", &reads) != 1) throw std::runtime_error("python3 failed");
  return reads;
}

// The forms of `count` new games, each sent again and again: a game that uploads again replaces its own entries.
std::vector<std::string> upload_forms(int count) {
  std::vector<std::string> forms;
  for (int each = 0; each < count; ++each) {
    fakes::FakePlatform platform;
    label::LabelGame game(platform.services);
    label::start_new_game(game);
    forms.push_back(fakes::post_request(common::upload_path(0), fakes::url_encoded(*label::upload_request(game).form)));
  }
  return forms;
}

struct Times {
  std::vector<double> uploads;  // ms each
  std::vector<double> pages;
  std::chrono::duration<double> length{};

  double percentile(std::vector<double>& times, double part) const {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(part * static_cast<double>(times.size() - 1))];
  }
  double per_second(const std::vector<double>& times) const {
    return static_cast<double>(times.size()) / length.count();
  }
};

// Clients on kept connections, each sending its request again as soon as it has the answer, for kLoadTime.
Times load(int port, int uploaders, int readers) {
  static const std::vector<std::string> forms = upload_forms(kClients);
  Times times;
  std::mutex mutex;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + kLoadTime;
  const auto client = [&](const std::string& request, std::vector<double>& into) {
    Connection connection(port);
    std::vector<double> own;
    for (int sent = 0; sent < kMostRequests && Clock::now() < end; ++sent) {
      const Clock::time_point asked = Clock::now();
      connection.send(request);
      if (connection.answer().status != 200) throw std::runtime_error("the server refused " + request.substr(0, 60));
      own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    }
    const std::scoped_lock lock(mutex);
    into.insert(into.end(), own.begin(), own.end());
  };
  {
    std::vector<std::jthread> clients;
    for (int each = 0; each < uploaders; ++each) clients.emplace_back(client, forms[each], std::ref(times.uploads));
    for (int each = 0; each < readers; ++each) {
      clients.emplace_back(client, fakes::get_request(kPage), std::ref(times.pages));
    }
  }
  times.length = Clock::now() - start;
  return times;
}

// The server of a file of `labels` labels, started once for all figures.
fakes::ScoreServer& server_of(const path& folder, int labels) {
  static std::map<int, std::unique_ptr<fakes::ScoreServer>> servers;
  std::unique_ptr<fakes::ScoreServer>& server = servers[labels];
  if (!server) server = std::make_unique<fakes::ScoreServer>(labels_file(folder, labels), 0, 120s);
  if (server->port() == 0) throw std::runtime_error("the score server did not start: " + server->errors());
  return *server;
}

// Each client sends 50 MB of headers unless the server closes the connection first.
void flood_headers(int port) {
  std::vector<std::jthread> clients;
  for (int each = 0; each < kClients; ++each) {
    clients.emplace_back([port] {
      Connection connection(port);
      std::string lines = "GET " + kPage + " HTTP/1.1\r\n";
      while (lines.size() < 64 * 1024) lines += "X-Flood: " + std::string(80, 'x') + "\r\n";
      for (std::size_t sent = 0; sent < 50 * 1024 * 1024 && connection.send(lines); sent += lines.size()) continue;
    });
  }
}

// The slowest of a page read every 100 ms while 200 clients trickle headers, a byte every 100 ms each.
double page_beside_trickles(int port) {
  constexpr int kTricklers = 200;
  std::vector<std::unique_ptr<Connection>> tricklers;
  for (int each = 0; each < kTricklers; ++each) {
    // Spread over addresses of their own, so that the limit per address leaves the reader in.
    tricklers.push_back(std::make_unique<Connection>(port, fmt::format("127.0.0.{}", 2 + each % 8).c_str()));
    tricklers.back()->send("GET " + kPage + " HTTP/1.1\r\n");
  }
  double slowest = 0;
  for (int read = 0; read < 20; ++read) {
    for (const auto& trickler : tricklers) trickler->send("X");
    const Clock::time_point asked = Clock::now();
    Connection reader(port);
    reader.send(fakes::get_request(kPage));
    const bool answered = reader.answer(2s).status == 200;
    slowest =
        std::max(slowest, answered ? std::chrono::duration<double, std::milli>(Clock::now() - asked).count() : 2000.0);
    std::this_thread::sleep_for(100ms);
  }
  return slowest;
}

// 8 clients uploading, measured once for each size.
Times& uploads_among(const path& folder, int labels) {
  static std::map<int, Times> measured;
  if (!measured.contains(labels)) measured[labels] = load(server_of(folder, labels).port(), kClients, 0);
  return measured[labels];
}

}  // namespace

Figures server_figures(const path& folder) {
  const auto uploads = [folder](int labels, double part) {
    return [folder, labels, part](State& state) {
      for ([[maybe_unused]] auto _ : state) {
        Times& times = uploads_among(folder, labels);
        report(state, times.percentile(times.uploads, part));
        state.SetLabel(fmt::format("{:.0f} uploads a second", times.per_second(times.uploads)));
      }
    };
  };
  return {
      {"server: an upload among 100,000 labels, p50, 8 clients", 1, uploads(100'000, 0.5), 1},
      {"server: an upload among 1,000,000 labels, p50, 8 clients", 1, uploads(1'000'000, 0.5), 1},
      {"server: an upload among 1,000,000 labels, p99, 8 clients", 5, uploads(1'000'000, 0.99), 1},
      // Each tenfold of labels is taken to slow uploads as much as the one from 100,000 to 1,000,000 did.
      {"server: uploads a second among 10,000,000 labels, extrapolated", 1000,
       [folder](State& state) {
         for ([[maybe_unused]] auto _ : state) {
           const Times& smaller = uploads_among(folder, 100'000);
           const Times& larger = uploads_among(folder, 1'000'000);
           const double growth = larger.per_second(larger.uploads) / smaller.per_second(smaller.uploads);
           report(state, larger.per_second(larger.uploads) * growth);
           state.SetLabel(fmt::format("a tenfold keeps {:.0f} % of the rate", 100 * growth));
         }
       },
       1, "/s", true},
      {"server: a page among 1,000,000 labels beside 8 uploaders, p50", 1,
       [folder](State& state) {
         for ([[maybe_unused]] auto _ : state) {
           Times times = load(server_of(folder, 1'000'000).port(), kClients, kClients);
           report(state, times.percentile(times.pages, 0.5));
           state.SetLabel(fmt::format("{:.0f} pages and {:.0f} uploads a second", times.per_second(times.pages),
                                      times.per_second(times.uploads)));
         }
       },
       1},
      {"server: pages read a second by 8 readers, kept connections", 0,
       [folder](State& state) {
         for ([[maybe_unused]] auto _ : state) {
           const path file = labels_file(folder, 1'000'000);
           const double python = python_page_reads(file);
           const Times times = load(server_of(folder, 1'000'000).port(), 0, kClients);
           report(state, times.per_second(times.pages), python / 2);
           state.SetLabel(fmt::format("python3's sqlite3 on one core: {:.0f} a second", python));
         }
       },
       1, "/s", true},
      {"server: resident memory after 8 clients sent 50 MB of headers", 64,
       [folder](State& state) {
         for ([[maybe_unused]] auto _ : state) {
           // Without labels, whose rankings take memory of their own.
           fakes::ScoreServer& server = server_of(folder, 0);
           const double before = server.resident_mb();
           flood_headers(server.port());
           report(state, server.resident_mb());
           state.SetLabel(fmt::format("{:.1f} MB before, with no labels", before));
         }
       },
       1, "MB"},
      {"server: a page read while 200 clients trickle headers", 1000,
       [folder](State& state) {
         for ([[maybe_unused]] auto _ : state) report(state, page_beside_trickles(server_of(folder, 1'000'000).port()));
       },
       1},
  };
}

}  // namespace bench
