#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "common/score_protocol.h"
#include "driver/player.h"
#include "engine/files.h"
#include "engine/strings.h"

namespace {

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

class Server {
 public:
  explicit Server(const std::filesystem::path& folder) {
    process.start(QCoreApplication::applicationDirPath() + "/tunecrest-scores",
                  {"--listen", "127.0.0.1:0", "--db", (folder / "server.sqlite").c_str()});
    EXPECT_TRUE(process.waitForReadyRead());
    address = engine::trimmed(process.readLine().split(' ').back().toStdString());
    EXPECT_FALSE(engine::replace_file(folder / "settings.txt", "score_server = " + address));
  }
  ~Server() {
    process.kill();
    process.waitForFinished();
  }

  // The reply's text, a blank and its status.
  std::string curl(const std::string& path, QStringList options = {}) const {
    QProcess curl;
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

  server.emplace(folder.path());
  player.restart();
  player.play(kBrowse);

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

TEST(HighScores, TheServerAnswersCurl) {
  const fakes::TemporaryFolder folder;
  const Server server(folder.path());
  const std::string upload = common::upload_path(1);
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
  EXPECT_TRUE(server.curl(upload, {"-d", form("Night", 42, mine) + "%FF"}).ends_with(" 400"));
  EXPECT_TRUE(server.curl(upload, {"-d", form("Night", 42, "") + "ALB:+42"}).ends_with(" 400"));
  EXPECT_TRUE(server.curl("/etc/passwd").ends_with(" 404"));
  const std::string page = common::page_path(1, common::Ranking::kLabels, 1);
  EXPECT_EQ(server.curl(page), " 200");

  EXPECT_EQ(server.curl(upload, {"-d", form("Night", 42, mine) + "ALB:+42"}), "1 200");
  EXPECT_EQ(server.curl(upload, {"-d", form("Thief", 1, theirs) + "ALB:+1"}), "2 200");
  EXPECT_EQ(server.curl(page), "1.  Night   ·   SCORE: 42\nALB: 42\n\n2.  Thief   ·   SCORE: 1\nALB: 1 200");
}

}  // namespace
