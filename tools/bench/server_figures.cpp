#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "bench/figures.h"
#include "fakes/fake_platform.h"
#include "fakes/score_board.h"
#include "fakes/score_server.h"

// The score server's own program, measured over loopback against the games that a file of the bench's folder holds.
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
constexpr int kLabels = 1'000'000;
constexpr auto kLoadTime = 3s;
constexpr int kMostRequestsASecond = 50'000;  // for each client, however fast the server
const int kLastPage = common::pages_of(Ranking::kLabels);
const std::string kPage = common::page_path(0, Ranking::kLabels, kLastPage);

double milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

// The machine's load over the last minute, as uptime gives it: a figure measured beside other work reads high.
std::string load() {
  std::string load;
  std::ifstream("/proc/loadavg") >> load;
  return "load " + load;
}

std::string with_load(const std::string& label) { return label.empty() ? load() : label + ", " + load(); }

// How long the uploads of the sustained figures last: SERVER_MINUTES, or half a minute.
Clock::duration sustained_time() {
  const char* minutes = std::getenv("SERVER_MINUTES");
  const double length = minutes != nullptr ? std::atof(minutes) : 0.5;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::ratio<60>>(length));
}

std::string sustained_name() {
  const double seconds = std::chrono::duration<double>(sustained_time()).count();
  return seconds >= 60 ? fmt::format("{:g} minutes", seconds / 60) : fmt::format("{:g} s", seconds);
}

std::string upload_request(int game, std::int64_t score) {
  return fakes::post_request(common::upload_path(0), fakes::url_encoded(fakes::board_upload(game, score)));
}

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Database open(const path& file, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
  Database database(opened, sqlite3_close);
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
  sqlite3_busy_timeout(opened, 5000);
  return database;
}

Statement prepared(sqlite3* database, const char* sql) {
  sqlite3_stmt* made = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &made, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
  return {made, sqlite3_finalize};
}

std::int64_t labels_in(const path& file) {
  if (!std::filesystem::exists(file)) return 0;
  const Database database = open(file, SQLITE_OPEN_READONLY);
  const Statement count = prepared(database.get(), "SELECT count(*) FROM entries WHERE campaign = 0 AND ranking = 0");
  return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

// A file of `games` games in the first campaign, kept in the folder.
path games_file(const path& folder, int games) {
  const path file = folder / fmt::format("games-{}.sqlite", games);
  if (labels_in(file) >= games) return file;
  std::filesystem::remove(file);
  fakes::fill_board(file, games);
  return file;
}

// How often python3's sqlite3 reads the last page of labels from `file` in a second, on one core. The file keeps no
// index of ranks, so the labels of the pages are read from an indexed table of their own, as a page read costs SQLite
// at its quickest.
double python_page_reads(const path& file) {
  const path script = file.parent_path() / "page_reads.py";
  std::ofstream(script) << fmt::format(R"(import sqlite3, sys, time
database = sqlite3.connect(sys.argv[1])
database.executescript("""
  CREATE TEMP TABLE paged AS SELECT serial, value, headline, detail FROM entries
    WHERE campaign = 0 AND ranking = 0 ORDER BY value DESC, serial LIMIT {0} + {1};
  CREATE INDEX temp.paged_by_rank ON paged (value DESC, serial);
""")
query = "SELECT value, headline, detail FROM paged ORDER BY value DESC, serial LIMIT {0} OFFSET {1}"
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

struct Times {
  std::vector<double> uploads;  // ms each
  std::vector<double> pages;
  std::chrono::duration<double> length{};
  std::map<int, std::int64_t> acknowledged;  // each game's last score that the server took

  double percentile(std::vector<double>& times, double part) const {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(part * static_cast<double>(times.size() - 1))];
  }
  double per_second(const std::vector<double>& times) const {
    return static_cast<double>(times.size()) / length.count();
  }
};

// Clients on kept connections, each sending its next request as soon as it has the answer, for `length`. Each
// uploader sends games of its own at random among the file's `games`, each with a new score.
Times load(int port, int games, int uploaders, int readers, Clock::duration length = kLoadTime) {
  Times times;
  std::mutex mutex;
  std::string failure;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + length;
  const auto most = static_cast<int>(kMostRequestsASecond * std::chrono::duration<double>(length).count());
  const auto client = [&](int uploader) {
    std::vector<double> own;
    std::map<int, std::int64_t> acknowledged;
    try {
      Connection connection(port);
      std::mt19937_64 random(static_cast<std::uint64_t>(uploader + 1) * 7919 + start.time_since_epoch().count());
      for (int sent = 0; sent < most && Clock::now() < end; ++sent) {
        int game = 0;
        std::int64_t score = 0;
        std::string request = fakes::get_request(kPage);
        if (uploader >= 0) {
          game = 1 + uploader + uploaders * static_cast<int>(random() % static_cast<std::uint64_t>(games / uploaders));
          score = static_cast<std::int64_t>(random() % 10'000'000);
          request = upload_request(game, score);
        }
        const Clock::time_point asked = Clock::now();
        connection.send(request);
        // A slow answer is measured, not taken for a refusal.
        if (const fakes::Answer answer = connection.answer(10s); answer.status != 200) {
          throw std::runtime_error(fmt::format("the server answered {} to {}", answer.status, request.substr(0, 60)));
        }
        own.push_back(milliseconds(Clock::now() - asked));
        if (uploader >= 0) acknowledged[game] = score;
      }
    } catch (const std::exception& error) {
      const std::scoped_lock lock(mutex);
      failure = error.what();
    }
    const std::scoped_lock lock(mutex);
    std::vector<double>& into = uploader >= 0 ? times.uploads : times.pages;
    into.insert(into.end(), own.begin(), own.end());
    times.acknowledged.merge(acknowledged);
  };
  {
    std::vector<std::jthread> clients;
    for (int each = 0; each < uploaders; ++each) clients.emplace_back(client, each);
    for (int each = 0; each < readers; ++each) clients.emplace_back(client, -1);
  }
  times.length = Clock::now() - start;
  if (!failure.empty()) throw std::runtime_error(failure);
  return times;
}

// The server of a file of `games` games, started once for the figures that share it.
std::map<int, std::unique_ptr<fakes::ScoreServer>>& servers() {
  static std::map<int, std::unique_ptr<fakes::ScoreServer>> servers;
  return servers;
}

fakes::ScoreServer& server_of(const path& folder, int games) {
  std::unique_ptr<fakes::ScoreServer>& server = servers()[games];
  if (!server) server = std::make_unique<fakes::ScoreServer>(games_file(folder, games), 0, 300s);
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
    slowest = std::max(slowest, answered ? milliseconds(Clock::now() - asked) : 2000.0);
    std::this_thread::sleep_for(100ms);
  }
  return slowest;
}

// 8 clients uploading, measured once for each size.
Times& uploads_among(const path& folder, int games) {
  static std::map<int, Times> measured;
  if (!measured.contains(games)) measured[games] = load(server_of(folder, games).port(), games, kClients, 0);
  return measured[games];
}

// The slowest of ten uploads, each the first after another program changed an entry of the file.
double upload_after_outside_write(const path& folder) {
  const fakes::ScoreServer& server = server_of(folder, kLabels);
  const path file = games_file(folder, kLabels);
  std::mt19937 random(7);
  double slowest = 0;
  Connection connection(server.port());
  for (int write = 0; write < 10; ++write) {
    const int game = 1 + static_cast<int>(random() % kLabels);
    {
      const Database database = open(file, SQLITE_OPEN_READWRITE);
      const Statement raise = prepared(
          database.get(), "UPDATE entries SET value = value + 1 WHERE campaign = 0 AND ranking = 0 AND game = ?");
      sqlite3_bind_int(raise.get(), 1, game);
      if (sqlite3_step(raise.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database.get()));
    }
    const Clock::time_point asked = Clock::now();
    connection.send(upload_request(1 + (game + 1) % kLabels, write));
    if (connection.answer(10s).status != 200) throw std::runtime_error("the server refused an upload");
    slowest = std::max(slowest, milliseconds(Clock::now() - asked));
    std::this_thread::sleep_for(50ms);
  }
  return slowest;
}

// What SQLite's index of the log says of it (see its file format): the frames in the log, those of them that the main
// file holds, and a salt that changes whenever the log starts again.
struct LogIndex {
  std::uint32_t frames;
  std::uint32_t copied;
  std::uint32_t salt;
};

std::optional<LogIndex> log_index(const path& file) {
  std::ifstream index(file.string() + "-shm", std::ios::binary);
  std::array<char, 100> header{};
  if (!index.read(header.data(), header.size())) return std::nullopt;
  // The index holds its header twice; the two differ while it is written.
  if (std::memcmp(header.data(), header.data() + 48, 48) != 0) return std::nullopt;
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, header.data() + at, sizeof value);
    return value;
  };
  return LogIndex{word(16), word(96), word(32)};
}

// 8 clients uploading for the sustained time, and then SIGTERM, measured once.
struct Sustained {
  Times times;
  double largest_log_mb = 0;
  double most_behind_s = 0;  // of the main file, behind the last upload acknowledged
  double stop_s = 0;
  std::optional<int> exit_status;
  int lost = 0;  // acknowledged uploads that the file does not hold
  bool log_left = false;
};

Sustained& sustained(const path& folder) {
  static std::optional<Sustained> measured;
  if (measured) return *measured;
  const path file = games_file(folder, kLabels);
  servers().erase(kLabels);  // one server for one file
  measured.emplace();
  Sustained& figures = *measured;
  {
    fakes::ScoreServer server(file, 0, 300s);
    if (server.port() == 0) throw std::runtime_error("the score server did not start: " + server.errors());
    std::jthread watch([&](const std::stop_token& stop) {
      // Times at which the log held so many frames, oldest first, until the main file holds them.
      struct Sample {
        Clock::time_point when;
        std::uint32_t salt;
        std::uint32_t frames;
      };
      std::deque<Sample> pending;
      while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        std::error_code error;
        const auto log_size = std::filesystem::file_size(file.string() + "-wal", error);
        if (!error)
          figures.largest_log_mb = std::max(figures.largest_log_mb, static_cast<double>(log_size) / (1 << 20));
        if (const std::optional<LogIndex> index = log_index(file)) {
          pending.push_back({now, index->salt, index->frames});
          while (!pending.empty() && (pending.front().salt != index->salt || pending.front().frames <= index->copied)) {
            pending.pop_front();
          }
          if (!pending.empty()) {
            figures.most_behind_s =
                std::max(figures.most_behind_s, std::chrono::duration<double>(now - pending.front().when).count());
          }
        }
        std::this_thread::sleep_for(50ms);
      }
    });
    figures.times = load(server.port(), kLabels, kClients, 0, sustained_time());
    watch.request_stop();
    watch.join();
    const Clock::time_point asked = Clock::now();
    figures.exit_status = server.end(10s);
    figures.stop_s = std::chrono::duration<double>(Clock::now() - asked).count();
  }
  figures.log_left = std::filesystem::exists(file.string() + "-wal");
  const Database database = open(file, SQLITE_OPEN_READONLY);
  const Statement labels =
      prepared(database.get(), "SELECT game, value FROM entries WHERE campaign = 0 AND ranking = 0");
  std::map<int, std::int64_t> held;
  while (sqlite3_step(labels.get()) == SQLITE_ROW) {
    held[sqlite3_column_int(labels.get(), 0)] = sqlite3_column_int64(labels.get(), 1);
  }
  for (const auto& [game, score] : figures.times.acknowledged) {
    const auto found = held.find(game);
    figures.lost += found == held.end() || found->second != score;
  }
  return figures;
}

// Its value and label, with the machine's load beside it.
using Measure = std::function<std::pair<double, std::string>()>;
std::function<void(State&)> measured(Measure measure) {
  return [measure = std::move(measure)](State& state) {
    for ([[maybe_unused]] auto _ : state) {
      const auto [value, label] = measure();
      report(state, value);
      state.SetLabel(with_load(label));
    }
  };
}

}  // namespace

Figures server_figures(const path& folder) {
  const auto uploads = [folder](int games, double part) {
    return measured([folder, games, part] {
      Times& times = uploads_among(folder, games);
      return std::pair{times.percentile(times.uploads, part),
                       fmt::format("{:.0f} uploads a second", times.per_second(times.uploads))};
    });
  };
  const auto beside_uploads = [folder] {
    static std::optional<Times> times;
    if (!times) times = load(server_of(folder, kLabels).port(), kLabels, kClients, kClients);
    return *times;
  };
  const std::string after = "after " + sustained_name() + " of 8 uploaders among 1,000,000 labels";
  return {
      {"server: an upload among 100,000 labels, p50, 8 clients", 1, uploads(100'000, 0.5), 1},
      {"server: an upload among 1,000,000 labels, p50, 8 clients", 1, uploads(kLabels, 0.5), 1},
      {"server: an upload among 1,000,000 labels, p99, 8 clients", 5, uploads(kLabels, 0.99), 1},
      {"server: uploads a second among 1,000,000 labels, 8 clients", 10'000, measured([folder] {
         const Times& times = uploads_among(folder, kLabels);
         return std::pair{times.per_second(times.uploads), std::string("each to a game of its own")};
       }),
       1, "/s", true},
      // Each tenfold of labels is taken to slow uploads as much as the one from 100,000 to 1,000,000 did.
      {"server: uploads a second among 10,000,000 labels, extrapolated", 1000, measured([folder] {
         const Times& smaller = uploads_among(folder, 100'000);
         const Times& larger = uploads_among(folder, kLabels);
         const double growth = larger.per_second(larger.uploads) / smaller.per_second(smaller.uploads);
         return std::pair{larger.per_second(larger.uploads) * growth,
                          fmt::format("a tenfold keeps {:.0f} % of the rate", 100 * growth)};
       }),
       1, "/s", true},
      {"server: a page among 1,000,000 labels beside 8 uploaders, p50", 1, measured([beside_uploads] {
         Times times = beside_uploads();
         return std::pair{times.percentile(times.pages, 0.5),
                          fmt::format("{:.0f} pages and {:.0f} uploads a second", times.per_second(times.pages),
                                      times.per_second(times.uploads))};
       }),
       1},
      {"server: a page among 1,000,000 labels beside 8 uploaders, p99", 2, measured([beside_uploads] {
         Times times = beside_uploads();
         return std::pair{times.percentile(times.pages, 0.99), std::string()};
       }),
       1},
      {"server: the first upload after another program wrote the file", 100, measured([folder] {
         return std::pair{upload_after_outside_write(folder), std::string("among 1,000,000 labels")};
       }),
       1},
      {"server: the log's file " + after, 64, measured([folder] {
         const Sustained& figures = sustained(folder);
         Times times = figures.times;
         return std::pair{figures.largest_log_mb,
                          fmt::format("the largest it grew; {:.0f} uploads a second, p99 {:.1f} ms, slowest {:.0f} ms",
                                      times.per_second(times.uploads), times.percentile(times.uploads, 0.99),
                                      times.percentile(times.uploads, 1))};
       }),
       1, "MB"},
      {"server: the main file behind the last upload taken " + after, 5000, measured([folder] {
         return std::pair{1000 * sustained(folder).most_behind_s, std::string("the most, seen every 50 ms")};
       }),
       1},
      {"server: SIGTERM " + after, 1000, measured([folder] {
         const Sustained& figures = sustained(folder);
         const bool sound = figures.exit_status == 0 && figures.lost == 0;
         // Anything lost, or a server that fails or does not end, is over any limit.
         return std::pair{sound ? 1000 * figures.stop_s : 1e9,
                          fmt::format("{} of {} uploads taken missing from the file, exit status {}{}", figures.lost,
                                      figures.times.acknowledged.size(),
                                      figures.exit_status ? std::to_string(*figures.exit_status) : "none",
                                      figures.log_left ? ", the log left beside it" : "")};
       }),
       1},
      {"server: pages read a second by 8 readers, kept connections", 0,
       [folder](State& state) {
         for ([[maybe_unused]] auto _ : state) {
           const double python = python_page_reads(games_file(folder, kLabels));
           const Times times = load(server_of(folder, kLabels).port(), kLabels, 0, kClients);
           report(state, times.per_second(times.pages), python / 2);
           state.SetLabel(with_load(fmt::format("python3's sqlite3 on one core: {:.0f} a second", python)));
         }
       },
       1, "/s", true},
      {"server: resident memory after 8 clients sent 50 MB of headers", 64, measured([folder] {
         // Without games, whose rankings take memory of their own.
         fakes::ScoreServer& server = server_of(folder, 0);
         const double before = server.resident_mb();
         flood_headers(server.port());
         return std::pair{server.resident_mb(), fmt::format("{:.1f} MB before, with no labels", before)};
       }),
       1, "MB"},
      {"server: a page read while 200 clients trickle headers", 1000, measured([folder] {
         return std::pair{page_beside_trickles(server_of(folder, kLabels).port()), std::string()};
       }),
       1},
  };
}

}  // namespace bench
