/*
 * Plays uploads and browsing of the high scores through a driven game, against a local file in the
 * data folder, the real score server run as a child process, and small loopback servers that send
 * prepared bytes. A test that needs a server starts it first and writes its address to
 * settings.txt before the player starts or restarts. The loopback servers share one accept loop on
 * its own thread, and the classes around it supply what happens on a connection. The last test
 * leaves the game out and questions the real server with curl.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "common/score_protocol.h"
#include "driver/player.h"
#include "engine/files.h"
#include "engine/strings.h"

namespace {

using namespace std::literals;

// The string is raw, so the \n in an expected text reaches the script as a backslash and an n, not
// as a line break that would end the command. RANK: N/A holds only while nothing has been
// uploaded.
constexpr const char* kUpload = R"(
  stage new-label
  tap ExitPanelOn
  expect "RANK: N/A"
  tap "SEND SCORE"
  expect "SCORE: 0\n\nRANK: 1"
  tap "OK"
  expect "RANK: 1"
  tap "EXIT TO MAIN MENU"
)";

// Needs the entry that kUpload leaves behind, in the local file or in the server's database.
constexpr const char* kBrowse = R"(
  tap "HIGH SCORES"
  expect "1.  NEW BAD LABEL"
  cannot BackHighScore
  tap NextHighScore
  expect "No data"
  tap "2000s"
  expect "No data"
  tap "1990s"
  expect "No data"
  tap "2020"
  expect "1.  NEW BAD LABEL"
)";

// Runs the score server for as long as the object lives. The database and settings.txt stay in the
// caller's folder, so a second Server on the same folder takes over the first one's entries.
class Server {
 public:
  explicit Server(const std::filesystem::path& folder) {
    // Port 0 lets the system pick a free port, so the address is known only once the server has
    // printed it.
    process.start(QCoreApplication::applicationDirPath() + "/tunecrest-scores",
                  {"--listen", "127.0.0.1:0", "--db", (folder / "server.sqlite").c_str()});
    EXPECT_TRUE(process.waitForReadyRead());
    // The address is the last word of the printed line, without its line break.
    address = engine::trimmed(process.readLine().split(' ').back().toStdString());
    EXPECT_FALSE(engine::replace_file(folder / "settings.txt", "score_server = " + address));
  }
  ~Server() {
    // A kill gives the server no chance to finish up, so whatever a later Server finds in the
    // database was already on disk. Waiting for the end keeps two servers from sharing the file.
    process.kill();
    process.waitForFinished();
  }

  // The reply's text, a blank and its status.
  std::string curl(const std::string& path, QStringList options = {}) const {
    QProcess curl;
    // The proxy option keeps a proxy set in the environment from taking loopback requests. The
    // status is written after a blank, so an empty page with status 200 comes back as " 200".
    curl.start("curl", options << "-s"
                               << "--noproxy"
                               << "*"
                               << "-w"
                               << " %{http_code}" << (address + path).c_str());
    EXPECT_TRUE(curl.waitForFinished());
    return curl.readAll().toStdString();
  }

  QProcess process;
  std::string address;
};

TEST(HighScores, WorkWithoutAnySettings) {
  driver::Player player;
  player.play(kUpload);
  player.play(kBrowse);
}

TEST(HighScores, WorkWithTheServerEvenAfterItWasKilledAndSayWhenItIsGone) {
  const fakes::TemporaryFolder folder;
  std::optional<Server> server(folder.path());
  driver::Player player({.data_folder = folder.path()});
  player.play(kUpload);

  // emplace destroys the old Server, and so kills it, before it starts the new one. The new one
  // may get another port, so the player must restart to read the rewritten settings.txt.
  server.emplace(folder.path());
  player.restart();
  player.play(kBrowse);

  // Unlike the kill in the destructor, this asks the server to stop, and it must then end by
  // itself with code 0.
  server->process.terminate();
  ASSERT_TRUE(server->process.waitForFinished());
  EXPECT_EQ(server->process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server->process.exitCode(), 0);
  for (const char* tab : {"ALBUMS", "VIDEOS", "STREAMS", "LABELS"}) {
    player.tap('"' + std::string(tab) + '"');
    player.expect("Connection error");
    player.absent("NEW BAD LABEL");
  }
}

// Whatever lies at the local rankings' name, the game says that it is that file, at once, and makes nothing outside
// the data folder.
TEST(HighScores, SayWhenTheFileOfTheLocalRankingsCannotBeUsed) {
  const fakes::TemporaryFolder outside;
  const auto made_outside = outside.path() / "made.sqlite";
  // The makers return void because gtest's ASSERT macros return from the function they stand in. A
  // failed one therefore leaves only the maker, not the test.
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      {"a named pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"a terabyte of nothing",
       [](const std::filesystem::path& file) {
         ASSERT_FALSE(engine::replace_file(file, ""));
         std::filesystem::resize_file(file, std::uintmax_t{1} << 40);  // sparse
       }},
      {"a link to nowhere",
       [&](const std::filesystem::path& file) { std::filesystem::create_symlink(made_outside, file); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    const fakes::TemporaryFolder folder;
    make(folder.path() / "scores.sqlite");
    driver::Player player({.data_folder = folder.path()});
    player.play(R"(
      stage new-label
      tap ExitPanelOn
      tap "SEND SCORE"
      expect "scores.sqlite\" in the data folder cannot be used."
      tap "OK"
      expect "RANK: -1"
      tap "EXIT TO MAIN MENU"
      tap "HIGH SCORES"
      expect "The high scores file \"scores.sqlite\" in the data folder cannot be used."
      tap "ALBUMS"
      expect "scores.sqlite\" in the data folder cannot be used."
    )");
    // Trouble with the local file must not be reported as trouble with a server.
    player.absent("Connection error");
  }
  // symlink_status does not follow links, so anything at all under this name counts. The file
  // would appear if the game had opened the dangling link for writing.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(made_outside)));
}

// A server on loopback that hands each connection it takes to `each` on its own thread, one after another, until it
// is destroyed.
class LoopbackServer {
 public:
  using Each = std::function<void(int client, const std::stop_token& stop)>;

  explicit LoopbackServer(Each each) : listening_(::socket(AF_INET, SOCK_STREAM, 0)), each_(std::move(each)) {
    // The port stays zero, so bind picks a free one and getsockname reads it back into the same
    // structure.
    sockaddr_in address{.sin_family = AF_INET};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::listen(listening_, 8), 0);
    ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // Started last, since serve uses the listening socket and the handler at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
  }
  ~LoopbackServer() {
    // The order matters: the stop request ends handlers that watch the token, the shutdown wakes a
    // thread blocked in accept, and the socket is closed only after the join, so that its number
    // cannot be reused while the thread still holds it.
    thread_.request_stop();
    ::shutdown(listening_, SHUT_RDWR);
    thread_.join();
    ::close(listening_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string address() const { return fmt::format("127.0.0.1:{}", port); }

  int port = 0;

 private:
  void serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      const int client = ::accept(listening_, nullptr, nullptr);
      if (client < 0) return;
      // Limits how long one recv or send may block, so a silent client cannot hold up the join in
      // the destructor for long.
      const timeval patience{.tv_sec = 2, .tv_usec = 0};
      ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
      ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
      each_(client, stop);
      ::close(client);
    }
  }

  int listening_;
  Each each_;
  std::jthread thread_;
};

// A server on loopback that answers every connection with `head` and then `more`, again and again, until the
// client stops reading or `most` copies are sent.
class EndlessServer {
 public:
  EndlessServer(std::string head, std::string more, int most)
      : head_(std::move(head)),
        more_(std::move(more)),
        most_(most),
        server_([this](int client, const std::stop_token& stop) { answer(client, stop); }) {}

  int port() const { return server_.port; }

 private:
  void answer(int client, const std::stop_token& stop) const {
    // MSG_NOSIGNAL turns writing to a closed connection into an error return; otherwise SIGPIPE
    // would end the whole test process.
    bool open = ::send(client, head_.data(), head_.size(), MSG_NOSIGNAL) > 0;
    for (int sent = 0; open && sent < most_ && !stop.stop_requested(); ++sent) {
      open = ::send(client, more_.data(), more_.size(), MSG_NOSIGNAL) > 0;
    }
  }

  std::string head_;
  std::string more_;
  int most_;
  // Must stay the last member: its thread may use the others as soon as it is constructed, and it
  // is destroyed first, which joins the thread before the strings go.
  LoopbackServer server_;
};

double resident_mb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line gives kilobytes, so 204800 kB becomes 200; stod skips the leading blanks and stops
    // at the unit.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Opens the high scores of a game whose score server listens on `port`, expects `shown` and none of the entries'
// text, and tells by how many megabytes the game grew meanwhile.
double growth_on_opening_high_scores(int port, const char* shown) {
  const fakes::TemporaryFolder folder;
  EXPECT_FALSE(
      engine::replace_file(folder.path() / "settings.txt", fmt::format("score_server = http://127.0.0.1:{}", port)));
  driver::Player player({.data_folder = folder.path()});
  // Taken once the player is up, so that its own start does not count as growth.
  const double before = resident_mb();
  player.tap("\"HIGH SCORES\"");
  player.expect(shown);
  player.absent("Flood");
  return resident_mb() - before;
}

// A hostile server can neither make the game hold more than a page nor put anything but an error on it.
TEST(HighScores, ReadNoMoreOfAReplyThanAPageCanHold) {
  const std::string entry = "1.  Flood\n" + std::string(64 * 1024, 'x') + "\n\n";
  // Three ways to frame the body: a declared length, an end marked by closing, and chunks. An
  // entry is 65,548 bytes, so 4,000 copies make about 250 MB. A game that kept them would far
  // exceed the limit of 100, yet the declared length is never reached.
  const std::vector<std::string> heads{"HTTP/1.1 200 OK\r\nContent-Length: 4000000000\r\n\r\n",
                                       "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
                                       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"};
  for (const std::string& head : heads) {
    // A chunk is its size in hexadecimal, a line break, the data and another line break; here the
    // size is 1000c.
    const bool chunked = head.find("chunked") != std::string::npos;
    const EndlessServer server(head, chunked ? fmt::format("{:x}\r\n{}\r\n", entry.size(), entry) : entry, 4'000);
    EXPECT_LT(growth_on_opening_high_scores(server.port(), "Connection error"), 100) << head;
  }

  // A reply that the network layer inflates, 160 MB from well under one, is not inflated: the page has no data.
  std::string bomb = qCompress(QByteArray(160 << 20, '1'), 9).mid(4).toStdString();
  // qCompress puts four bytes of length before the zlib stream. They were cut off above, since the
  // deflate encoding expects the bare stream. One copy is the whole reply.
  const EndlessServer server(
      fmt::format("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: {}\r\n\r\n", bomb.size()),
      std::move(bomb), 1);
  EXPECT_LT(growth_on_opening_high_scores(server.port(), "No data"), 100);
}

// A server on loopback that reads each request and answers it with `reply`, a byte every half second if it drips,
// then closes the connection, with a reset if it resets. It counts the requests it read.
class HostileServer {
 public:
  enum class Ending { kClose, kDrip, kReset };

  explicit HostileServer(std::string reply, Ending ending = Ending::kClose)
      : reply_(std::move(reply)),
        ending_(ending),
        server_([this](int client, const std::stop_token& stop) { take(client, stop); }) {}

  std::string address() const { return server_.address(); }
  int requests() const { return requests_; }

 private:
  void take(int client, const std::stop_token& stop) {
    if (read_request(client)) {
      // Counts only requests that arrived whole; atomic because the test's thread reads it while
      // the server's thread writes.
      ++requests_;
      answer(client, stop);
    }
    if (ending_ == Ending::kReset) {
      // Lingering for zero seconds makes the close that follows in serve send a reset instead of
      // an orderly end.
      const linger now{.l_onoff = 1, .l_linger = 0};
      ::setsockopt(client, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
  }

  // The head and as much of the body as it gives the length of, 64 KB at most.
  static bool read_request(int client) {
    std::string request;
    char buffer[4096];
    // The head is looked for again after each read until the body is complete. With the blank line
    // at byte 100 and a length of 20, the request is whole at 124 bytes: head, four bytes of line
    // breaks, body.
    for (std::size_t head = std::string::npos; request.size() < 64 * 1024;) {
      if (head == std::string::npos && (head = request.find("\r\n\r\n")) != std::string::npos) {
        // Header names may come in any case, hence the lower-casing; 15 is the length of the name
        // with its colon.
        const std::size_t length_at = engine::to_lower(request.substr(0, head)).find("content-length:");
        const std::size_t length =
            length_at == std::string::npos ? 0 : std::stoul(request.substr(length_at + 15, head - length_at - 15));
        if (request.size() >= head + 4 + length) return true;
        head = std::string::npos;
      }
      // Zero means that the client has closed, a negative result an error or the two-second limit.
      // Either way the request gets no answer.
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    return false;
  }

  void answer(int client, const std::stop_token& stop) const {
    if (ending_ != Ending::kDrip) {
      ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      return;
    }
    for (const char byte : reply_) {
      // The 39 bytes of the dripped reply take 19.5 seconds, and read to its end it would be a
      // valid rank. The game must give up before that, although bytes keep coming.
      if (stop.stop_requested() || ::send(client, &byte, 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(500ms);
    }
  }

  std::string reply_;
  Ending ending_;
  std::atomic<int> requests_ = 0;
  LoopbackServer server_;
};

// Lines in `more` must bring their own line breaks, since the blank line that ends the head
// follows directly.
std::string reply_of(std::string_view status, std::string_view body, std::string_view more = "") {
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), more, body);
}

// Whatever a hostile or broken server answers, an upload's message shows either the rank that the game took, on one
// line that reads left to right, or "Connection error", and a page shows what its reader lets through.
TEST(HighScores, ShowNoMoreOfAHostileReplyThanTheGameTakes) {
  // The target of the redirect below. It outlives the cases, so that its count can be checked
  // after them.
  const HostileServer elsewhere(reply_of("200 OK", "1"));
  // The literals are split on purpose: a digit right after \0 or \xFF would be read as part of the
  // escape. The s suffix keeps the NUL in the string.
  const struct {
    const char* what;
    std::string reply;
    HostileServer::Ending ending = HostileServer::Ending::kClose;
    std::string scheme = "http";
    // Compared with the start of a text to which a line break was added, so nothing may follow the
    // rank on its line. In the megabyte case five characters and 35 x's remain, which is a cut at
    // 40.
    std::string shown = "SCORE: 0\n\nRANK: 1 2 3\n";  // a line break would come before the message's button
  } cases[] = {
      {"direction marks and line breaks", reply_of("200 OK", "1\u202E2\n3")},
      {"NULs and bytes that are no UTF-8", reply_of("200 OK", "1\0"s + "2\xFF" + "3")},
      {"a megabyte of text",
       reply_of("200 OK", "1 2 3" + std::string(1'000'000, 'x')),
       {},
       "http",
       "SCORE: 0\n\nRANK: 1 2 3" + std::string(35, 'x') + '\n'},
      {"a redirect to another port, which would take the form",
       reply_of("307 Temporary Redirect", "", "Location: http://" + elsewhere.address() + "/x.php\r\n"),
       {},
       "http",
       "Connection error"},
      {"a status the game does not expect", reply_of("500 Internal Server Error", "1"), {}, "http", "Connection error"},
      {"the server's refusal of one new game too many",
       reply_of("429 Too Many Requests", "Too many new games come from this address; try again later."),
       {},
       "http",
       "Connection error"},
      {"a reply that ends early", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1", {}, "http", "Connection error"},
      {"the head of a reply to HEAD", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n", {}, "http", "Connection error"},
      {"a reset in the middle", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1", HostileServer::Ending::kReset, "http",
       "Connection error"},
      {"plain text where TLS was asked for", reply_of("200 OK", "1"), {}, "https", "Connection error"},
      {"TLS where plain text was asked for", "\x16\x03\x03\x00\x02\x02\x28"s, {}, "http", "Connection error"},
      {"a byte every half second", reply_of("200 OK", "1"), HostileServer::Ending::kDrip, "http", "Connection error"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const HostileServer server(each.reply, each.ending);
    const fakes::TemporaryFolder folder;
    EXPECT_FALSE(engine::replace_file(folder.path() / "settings.txt",
                                      fmt::format("score_server = {}://{}", each.scheme, server.address())));
    driver::Player player({.data_folder = folder.path()});
    player.play("stage new-label \n tap ExitPanelOn \n tap \"SEND SCORE\"");
    const std::vector<std::string> texts = player.texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
      return (text + '\n').starts_with(each.shown);
    })) << testing::PrintToString(texts);
    // Even where the message showed 1 2 3, the panel keeps no rank.
    player.play("tap \"OK\" \n expect \"RANK: -1\"");
  }
  EXPECT_EQ(elsewhere.requests(), 0);
}

TEST(HighScores, TheServerAnswersCurl) {
  const fakes::TemporaryFolder folder;
  const Server server(folder.path());
  const std::string upload = common::upload_path(1);
  // Repeats aa2, aa3 and aa7 with other values, which the server must put up with; the check text
  // is made with the first value, 7. The form ends in an open dd field, so callers append its
  // content.
  const auto form = [](const QString& name, int score, const QString& secret) {
    return "aa=7&aa3=7&aa7=7&aa2=7&bb=" + name + "&cc=" + QString::number(score) +
           "&aa2=-5&aa3=-5&aa7=-5&ff=" + QString::fromStdString(common::check_text(7, name.toStdString(), score)) +
           "&secret=" + secret + "&dd=";
  };
  const QString mine = "00112233445566778899aabbccddeeff";
  const QString theirs = "ffeeddccbbaa99887766554433221100";

  // A chunked form gives no length.
  const std::pair<QStringList, const char*> large[] = {{{}, " 413"}, {{"-H", "Transfer-Encoding: chunked"}, " 411"}};
  for (const auto& [options, status] : large) {
    EXPECT_TRUE(server.curl(upload, options + QStringList{"-d", form("Night", 42, mine) + QString(17'000, 'x')})
                    .ends_with(status));
  }
  // %FF decodes to a byte that never occurs in UTF-8.
  EXPECT_TRUE(server.curl(upload, {"-d", form("Night", 42, mine) + "%FF"}).ends_with(" 400"));
  // The empty secret is what is refused here: the same form with one is taken below. In a form a
  // plus sign stands for a blank.
  EXPECT_TRUE(server.curl(upload, {"-d", form("Night", 42, "") + "ALB:+42"}).ends_with(" 400"));
  EXPECT_TRUE(server.curl("/etc/passwd").ends_with(" 404"));
  const std::string page = common::page_path(1, common::Ranking::kLabels, 1);
  // An empty page shows that none of the refused uploads was stored.
  EXPECT_EQ(server.curl(page), " 200");

  EXPECT_EQ(server.curl(upload, {"-d", form("Night", 42, mine) + "ALB:+42"}), "1 200");
  EXPECT_EQ(server.curl(upload, {"-d", form("Thief", 1, theirs) + "ALB:+1"}), "2 200");
  // The higher score comes first. The 200 at the very end is curl's status, not part of the entry.
  EXPECT_EQ(server.curl(page), "1.  Night   ·   SCORE: 42\nALB: 42\n\n2.  Thief   ·   SCORE: 1\nALB: 1 200");
}

}  // namespace
