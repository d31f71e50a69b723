#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "fakes/fake_platform.h"
#include "fakes/score_server.h"
#include "label_core/rules/new_game.h"
#include "label_core/rules/score_requests.h"
#include "scores/store.h"

// The server's own program on loopback, as hostile clients treat it.
namespace {

using fakes::Answer;
using fakes::Clock;
using fakes::Connection;
using namespace std::chrono_literals;
using testing::HasSubstr;

const std::string kPage = common::page_path(0, common::Ranking::kLabels, 1);
const std::string kUploadPath = common::upload_path(0);

std::string upload_body(const std::string& name = "NEW BAD LABEL") {
  fakes::FakePlatform platform;
  label::LabelGame game(platform.services);
  label::start_new_game(game);
  game.label().name = name;
  return fakes::url_encoded(*label::upload_request(game).form);
}

std::string post_with(const std::string& headers, const std::string& body, const std::string& path = kUploadPath) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", path, headers, body);
}

class ScoreTransport : public testing::Test {
 protected:
  Answer read_page(const char* from = "127.0.0.1") {
    Connection connection(server.port(), from);
    connection.send(fakes::get_request(kPage));
    return connection.answer(1000ms);
  }

  fakes::TemporaryFolder folder;
  fakes::ScoreServer server{folder.path() / "scores.sqlite"};
};

TEST_F(ScoreTransport, AnswersSeveralRequestsOnOneConnection) {
  ASSERT_NE(server.port(), 0);
  Connection connection(server.port());
  const std::string body = upload_body();
  ASSERT_TRUE(connection.send(fakes::post_request(kUploadPath, body)));
  EXPECT_EQ(connection.answer().text, "1");
  ASSERT_TRUE(connection.send(fakes::get_request(kPage) + fakes::get_request(kPage)));  // the second before the first
  for (int answer = 0; answer < 2; ++answer) EXPECT_THAT(connection.answer().text, HasSubstr("1.  "));
  ASSERT_TRUE(connection.send(fakes::post_request(kUploadPath, body)));
  EXPECT_EQ(connection.answer().text, "1");  // the game's own entry replaced
}

TEST_F(ScoreTransport, StoresNoFormThatDoesNotGiveItsLength) {
  const std::string body = upload_body();
  const std::string head = "POST " + kUploadPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::string chunked =
      fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head, body.size(), body);
  const std::string chunked_with_length =
      fmt::format("{}Content-Length: {}\r\n{}", head, body.size(), chunked.substr(head.size()));
  // A length beside the chunks could be read two ways, and is refused as other such requests are.
  const std::pair<std::string, int> cases[] = {{head + "\r\n" + body, 411}, {chunked, 411}, {chunked_with_length, 400}};
  for (const auto& [request, status] : cases) {
    Connection connection(server.port());
    connection.send(request);
    EXPECT_EQ(connection.answer().status, status) << request;
  }
  EXPECT_EQ(read_page().status, 200);
  EXPECT_EQ(read_page().text, "");
}

// HEAD is answered as GET is, without the body, on the same kept connection.
TEST_F(ScoreTransport, AnswersHeadAsGetWithoutTheBody) {
  Connection connection(server.port());
  ASSERT_TRUE(connection.send(fakes::post_request(kUploadPath, upload_body())));
  ASSERT_EQ(connection.answer().text, "1");
  const auto head = [](const std::string& path) { return "HEAD " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; };
  ASSERT_TRUE(connection.send(head(kPage) + head("/missing") + fakes::get_request(kPage)));
  const Answer page_head = connection.answer(2000ms, true);
  const Answer missing_head = connection.answer(2000ms, true);
  const Answer page = connection.answer();
  EXPECT_EQ(page_head.status, 200);
  EXPECT_EQ(page_head.text, "");
  EXPECT_EQ(missing_head.status, 404);
  EXPECT_EQ(missing_head.text, "");
  EXPECT_THAT(page.text, testing::StartsWith("1.  NEW BAD LABEL"));
  EXPECT_EQ(page_head.length, page.text.size());
}

// Requests that the library would read one way and a program before it, or the server itself, another. Only those
// given 200 are stored, each under its own name.
TEST_F(ScoreTransport, ReadsEachRequestOneWayOnly) {
  const auto form = [](const std::string& name, const std::string& type) {
    const std::string body = upload_body(name);
    return post_with(fmt::format("Content-Type: {}\r\nContent-Length: {}\r\n", type, body.size()), body);
  };
  const auto sized = [](const std::string& name, const std::string& lengths) {
    const std::string body = upload_body(name);
    return post_with(fmt::vformat(lengths, fmt::make_format_args(body.size())), body);
  };
  const struct {
    const char* name;
    std::string request;
    int status;
  } cases[] = {
      {"UpperCaseType", form("Upper", "APPLICATION/X-WWW-FORM-URLENCODED; Charset=UTF-8"), 200},
      {"QuotedParameter", form("Quoted", "application/x-www-form-urlencoded ; charset=\"utf-8\""), 200},
      {"MixedCaseMultipart", form("Multipart", "Multipart/Form-Data; boundary=AbC"), 415},
      {"OtherType", form("Plain", "text/plain"), 415},
      {"MalformedType", form("Malformed", "application/x-www-form-urlencoded; charset"), 400},
      {"UnendedQuote", form("Quote", "application/x-www-form-urlencoded; charset=\"utf-8"), 400},
      {"TwoTypes",
       sized("Types",
             "Content-Type: text/plain\r\nContent-Type: application/x-www-form-urlencoded\r\n"
             "Content-Length: {}\r\n"),
       400},
      {"TwoLengths", sized("Lengths", "Content-Length: {}\r\nContent-Length: 5\r\n"), 400},
      {"SameLengthTwice", sized("Twice", "Content-Length: {0}\r\nContent-Length: {0}\r\n"), 400},
      {"BlankBeforeColon", sized("Blank", "Content-Length : {}\r\n"), 400},
      {"CarriageReturnInHeader", sized("Return", "X-Note: a\rb\r\nContent-Length: {}\r\n"), 400},
      {"EscapedNulInPath", fakes::post_request(kUploadPath + "%00.txt", upload_body("Path")), 404},
      {"EscapedNulInPage", "GET " + kPage + "%00.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404},
      {"UnknownCoding", "GET " + kPage + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: bogus\r\n\r\n", 400},
      // A program before the server that read the length would take the second request for part of the first.
      {"LengthBesideChunks",
       "GET " + kPage +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 44\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" +
           fakes::get_request("/hidden"),
       400},
      {"CodingBeforeChunks",
       "GET " + kPage + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 501},
      {"FoldedHeader", sized("Folded", "X-Note: a\r\n b\r\nContent-Length: {}\r\n"), 400},
      {"FoldedLength", sized("Length", "Content-Length:\r\n {}\r\n"), 400},
      {"NameNotAToken", sized("Token", "X@Note: a\r\nContent-Length: {}\r\n"), 400},
      {"NoHost", "GET " + kPage + " HTTP/1.1\r\n\r\n", 400},
      {"TwoHosts", "GET " + kPage + " HTTP/1.1\r\nHost: 127.0.0.1\r\nhost: 127.0.0.1\r\n\r\n", 400},
      {"HostThatIsNoHost", "GET " + kPage + " HTTP/1.1\r\nHost: 127.0.0.1/x\r\n\r\n", 400},
      {"EmptyHost", "GET " + kPage + " HTTP/1.1\r\nHost: \r\n\r\n", 400},
      {"PortWithoutHost", "GET " + kPage + " HTTP/1.1\r\nHost: :8470\r\n\r\n", 400},
      {"NoHostInHttp10", "GET " + kPage + " HTTP/1.0\r\n\r\n", 200},
  };
  for (const auto& [name, request, status] : cases) {
    Connection connection(server.port());
    connection.send(request);
    EXPECT_EQ(connection.answer().status, status) << name;
  }
  const std::string page = read_page().text;
  EXPECT_THAT(page, testing::MatchesRegex("1\\.  (Upper|Quoted)   [^\n]*\n[^\n]*\n\n"
                                          "2\\.  (Upper|Quoted)   [^\n]*\n[^\n]*"));
}

// A program before the server that unfolds the header reads one request, where the library would read two.
TEST_F(ScoreTransport, AnswersNoRequestHiddenBehindAFoldedHeader) {
  const std::string hidden = fakes::get_request("/hidden");
  Connection connection(server.port());
  connection.send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length:\r\n {}\r\n\r\n{}", kPage,
                              hidden.size(), hidden));
  EXPECT_EQ(connection.answer().status, 400);
  EXPECT_EQ(connection.answer(500ms).status, 0);
  EXPECT_TRUE(connection.closed_within(500ms));
}

// The library reads a body by its chunks or by a length past what the server itself reads; neither may grow it.
TEST_F(ScoreTransport, ReadsNoBodyPastItsBoundWhateverItsLengthSays) {
  constexpr std::size_t kPiece = 64 * 1024;
  const std::string head = "POST " + kUploadPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kPiece, std::string(kPiece, 'a'));
  const std::vector<std::pair<std::string, std::string>> cases{
      {head + "Content-Length: 10\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
      {head + "Content-Length: 18446744073709551615\r\n\r\n", std::string(kPiece, 'a')},
  };
  for (const auto& [opening, more] : cases) {
    Connection connection(server.port());
    connection.send(opening);
    for (int sent = 0; sent < 1'000 && connection.send(more); ++sent) {
    }
    EXPECT_LT(server.resident_mb(), 64) << opening;
    EXPECT_TRUE(connection.closed_within(1000ms)) << opening;
  }
  EXPECT_EQ(read_page().text, "");
}

// Only a form's body is read; other requests are answered from their headers, a body or none.
// A request refused before all of it is read gets its answer and then the end of the connection, even while the client
// goes on sending: a socket closed with bytes unread would reset the connection instead, and a client may then lose
// the answer.
TEST_F(ScoreTransport, EndsTheConnectionCleanlyAfterRefusingARequestItHasNotReadWhole) {
  std::string headers = "GET " + kPage + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (int line = 0; line < 300; ++line) headers += fmt::format("X-Line-{}: {}\r\n", line, std::string(60, 'x'));
  const struct {
    const char* what;
    std::string opening;
    std::string rest;
    int status;
  } cases[] = {
      {"headers past the bound", headers, "X-More: " + std::string(200'000, 'x') + "\r\n\r\n", 431},
      {"a form past the bound",
       post_with("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 300000\r\n",
                 std::string(100'000, 'a')),
       std::string(200'000, 'a'), 413},
  };
  for (const auto& [what, opening, rest, status] : cases) {
    Connection connection(server.port());
    connection.send(opening);
    std::this_thread::sleep_for(50ms);  // so that the answer comes before the rest
    connection.send(rest);
    EXPECT_EQ(connection.answer().status, status) << what;
    EXPECT_TRUE(connection.closed_within(3000ms)) << what;
    EXPECT_FALSE(connection.was_reset()) << what;
  }
  EXPECT_EQ(read_page().status, 200);
}

// One client whose refused requests are read after their answers takes no more than its share of the places where
// that is done, so that another's refused request still ends cleanly.
TEST_F(ScoreTransport, LeavesOthersAPlaceToEndARefusedRequestCleanly) {
  const std::string opening = post_with("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 300000\r\n",
                                        std::string(100'000, 'a'));
  std::vector<std::unique_ptr<Connection>> greedy;
  for (int each = 0; each < 64; ++each) {
    greedy.push_back(std::make_unique<Connection>(server.port(), "127.0.0.2"));
    greedy.back()->send(opening);
  }
  for (const auto& each : greedy) ASSERT_EQ(each->answer().status, 413);
  Connection connection(server.port());
  connection.send(opening);
  std::this_thread::sleep_for(50ms);
  connection.send(std::string(200'000, 'a'));
  EXPECT_EQ(connection.answer().status, 413);
  EXPECT_TRUE(connection.closed_within(3000ms));
  EXPECT_FALSE(connection.was_reset());
}

TEST_F(ScoreTransport, AnswersOtherMethodsWhateverBodyTheyCarry) {
  const auto with_body = [](const std::string& method, const std::string& path) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 20000\r\n\r\n{}", method, path,
                       std::string(20'000, 'a'));
  };
  const std::vector<std::pair<std::string, int>> cases{
      {with_body("GET", kPage), 200}, {with_body("PUT", kUploadPath), 404}, {with_body("DELETE", kPage), 404}};
  for (const auto& [request, status] : cases) {
    Connection connection(server.port());
    connection.send(request);
    EXPECT_EQ(connection.answer().status, status) << request.substr(0, 40);
  }
}

// Each address enters so many new games and no more, while games it entered still replace their own entries.
TEST(ScoreServerOptions, BoundTheNewGamesOfAnAddress) {
  const fakes::TemporaryFolder folder;
  fakes::ScoreServer server(folder.path() / "scores.sqlite", 0, 5s, {"--new-games-per-hour", "2"});
  const std::string first = fakes::post_request(kUploadPath, upload_body("First"));
  const struct {
    std::string request;
    const char* from;
    int status;
  } cases[] = {
      {first, "127.0.0.2", 200},
      {fakes::post_request(kUploadPath, upload_body("Second")), "127.0.0.2", 200},
      {fakes::post_request(kUploadPath, upload_body("Third")), "127.0.0.2", 429},
      {first, "127.0.0.2", 200},
      {fakes::post_request(kUploadPath, upload_body("Elsewhere")), "127.0.0.3", 200},
  };
  for (const auto& [request, from, status] : cases) {
    Connection connection(server.port(), from);
    connection.send(request);
    EXPECT_EQ(connection.answer().status, status) << request.substr(request.find("bb="), 20);
  }
  Connection reader(server.port());
  reader.send(fakes::get_request(kPage));
  const std::string page = reader.answer().text;
  EXPECT_THAT(page, HasSubstr("First"));
  EXPECT_THAT(page, HasSubstr("Elsewhere"));
  EXPECT_THAT(page, testing::Not(HasSubstr("Third")));

  for (const char* count : {"-1", "x", ""}) {
    fakes::ScoreServer refused(folder.path() / "other.sqlite", 0, 5s, {"--new-games-per-hour", count});
    EXPECT_EQ(refused.end(2s, false), 2) << count;
  }
}

// An IPv6 address is written in brackets; the server then takes IPv4 clients beside IPv6 ones.
TEST(ScoreServerOptions, ListenOnAnIPv6AddressInBrackets) {
  const fakes::TemporaryFolder folder;
  fakes::ScoreServer server(folder.path() / "scores.sqlite", 0, 5s, {"--listen", "[::]:0"});
  ASSERT_NE(server.port(), 0);
  Connection ipv4(server.port());
  ipv4.send(fakes::get_request(kPage));
  EXPECT_EQ(ipv4.answer().status, 200);

  const int ipv6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in6 loopback{.sin6_family = AF_INET6, .sin6_port = htons(static_cast<std::uint16_t>(server.port()))};
  loopback.sin6_addr = in6addr_loopback;
  ASSERT_EQ(::connect(ipv6, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback), 0);
  const std::string request = fakes::get_request(kPage);
  ASSERT_EQ(::send(ipv6, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  timeval patience{.tv_sec = 2, .tv_usec = 0};
  ::setsockopt(ipv6, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::array<char, 64> answer{};
  const ssize_t read = ::recv(ipv6, answer.data(), answer.size(), 0);
  ::close(ipv6);
  EXPECT_THAT(std::string(answer.data(), std::max<ssize_t>(read, 0)), testing::StartsWith("HTTP/1.1 200 "));
}

TEST_F(ScoreTransport, ASecondServerOnTheSamePortSaysSoAndEnds) {
  fakes::ScoreServer second(folder.path() / "other.sqlite", server.port());
  EXPECT_EQ(second.port(), 0);
  EXPECT_EQ(second.end(2s, false), 1);
  EXPECT_THAT(second.errors(),
              HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", server.port())));
  EXPECT_EQ(read_page().status, 200);
}

TEST_F(ScoreTransport, EndsWithinASecondOfSigtermWhateverItsClientsHold) {
  std::vector<std::unique_ptr<Connection>> clients;
  for (const std::string_view held :
       {"", "GET / HTTP/1.1\r\nX-Slow: ", "POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n"}) {
    for (int each = 0; each < 10; ++each) clients.push_back(std::make_unique<Connection>(server.port()));
    clients.back()->send(held);
  }
  clients.push_back(std::make_unique<Connection>(server.port()));
  clients.back()->send(fakes::get_request(kPage));
  ASSERT_EQ(clients.back()->answer().status, 200);  // and kept alive

  const Clock::time_point asked = Clock::now();
  EXPECT_EQ(server.end(1s), 0);
  EXPECT_LT(Clock::now() - asked, 1s);
}

// Uploads that go on while the server stops are answered or cut off; the server still ends within a second, and
// keeps every upload that it acknowledged.
TEST_F(ScoreTransport, EndsWithinASecondOfSigtermWhileUploadsGoOn) {
  constexpr int kClients = 8;
  constexpr int kGames = 4;  // of each client
  std::vector<std::string> bodies;
  for (int game = 0; game < kClients * kGames; ++game) bodies.push_back(upload_body(fmt::format("Game {}", game)));
  std::vector<std::set<int>> acknowledged(kClients);
  {
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
      clients.emplace_back([&, client] {
        Connection connection(server.port(), fmt::format("127.0.0.{}", 2 + client).c_str());
        for (int sent = 0; sent < 100'000; ++sent) {
          const int game = client * kGames + sent % kGames;
          if (!connection.send(fakes::post_request(kUploadPath, bodies[game])) || connection.answer().status != 200) {
            break;
          }
          acknowledged[client].insert(game);
        }
      });
    }
    std::this_thread::sleep_for(1s);
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(server.end(3s), 0);
    EXPECT_LT(Clock::now() - asked, 1s);
  }
  scores::Store store(folder.path() / "scores.sqlite");
  std::set<std::string> kept;
  for (const scores::Entry& entry : store.read(0, common::Ranking::kLabels, 0, kClients * kGames)) {
    kept.insert(entry.headline.substr(0, entry.headline.find("   ")));
  }
  for (const std::set<int>& games : acknowledged) {
    EXPECT_FALSE(games.empty());
    for (const int game : games) EXPECT_TRUE(kept.contains(fmt::format("Game {}", game))) << game;
  }
}

TEST_F(ScoreTransport, TakesNoMoreThanItsShareOfConnectionsFromOneAddress) {
  constexpr int kShare = 64;
  std::vector<std::unique_ptr<Connection>> clients;
  for (int each = 0; each <= kShare; ++each)
    clients.push_back(std::make_unique<Connection>(server.port(), "127.0.0.2"));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(std::ranges::count_if(clients, [](const auto& client) { return client->closed_within(0ms); }), 1);
  EXPECT_EQ(read_page().status, 200);
}

// Kept connections that hold every place, each asking for a page now and then and never reading an answer, give
// way to new clients.
TEST_F(ScoreTransport, KeepsAPageForANewClientWhileKeptConnectionsHoldEveryPlace) {
  const fakes::KeptConnections others(server.port(), kPage, 19, 60, 3s);
  std::this_thread::sleep_for(1s);  // so that they have all asked
  for (int probe = 0; probe < 5; ++probe) {
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(read_page().status, 200) << probe;
    EXPECT_LT(Clock::now() - asked, 1s) << probe;
    std::this_thread::sleep_for(1s);
  }
}

// Others hold connections from addresses of their own, each writing its opening and then a trickle now and then.
struct Others {
  const char* name;
  std::string opening;
  std::string trickle;
};

class HeldConnections : public ScoreTransport, public testing::WithParamInterface<Others> {};

// Slow or greedy clients neither keep a page from others, nor their connections past the request time, nor
// memory beyond bounds.
TEST_P(HeldConnections, KeepNeitherPagesNorMemoryNorTheirConnections) {
  constexpr int kClients = 100;
  constexpr auto kTick = 500ms;
  std::vector<std::unique_ptr<Connection>> others;
  for (int each = 0; each < kClients; ++each) {
    const std::string from = fmt::format("127.0.0.{}", 2 + each % 4);
    others.push_back(std::make_unique<Connection>(server.port(), from.c_str()));
    others.back()->send(GetParam().opening);
  }
  std::vector<bool> closed(kClients, false);
  for (const Clock::time_point end = Clock::now() + 7s; Clock::now() < end && std::ranges::count(closed, false);) {
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(read_page().status, 200);
    EXPECT_LT(Clock::now() - asked, 1s);
    EXPECT_LT(server.resident_mb(), 64);
    for (int each = 0; each < kClients; ++each) {
      closed[each] = closed[each] || !others[each]->send(GetParam().trickle) || others[each]->closed_within(0ms);
    }
    std::this_thread::sleep_for(kTick);
  }
  EXPECT_EQ(std::ranges::count(closed, false), 0);
}

std::string flood() {
  std::string headers = "GET " + kPage + " HTTP/1.1\r\n";
  for (int line = 0; line < 20'000; ++line) headers += fmt::format("X-Flood-{}: {}\r\n", line, std::string(40, 'x'));
  return headers;
}

INSTANTIATE_TEST_SUITE_P(
    ScoreTransport, HeldConnections,
    testing::Values(Others{"Silent", "", ""}, Others{"DripHeaders", "GET " + kPage + " HTTP/1.1\r\n", "X: y\r\n"},
                    Others{"DripBody", "POST " + kUploadPath + " HTTP/1.1\r\nContent-Length: 1000\r\n\r\naa=", "a"},
                    Others{"FloodHeaders", flood(), "X: y\r\n"},
                    Others{"LongRequestLine", "GET /" + std::string(1'000'000, 'a'), "a"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
