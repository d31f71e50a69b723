/*
 * Checks both directions of the online ranking: the form that upload_request builds from a game,
 * and how replies become pages and a rank. Replies are handled as foreign text, which is filtered,
 * cut and laid out before it is shown, and a rank is taken only from a bare number. The last test
 * drives the HighScores pages through a recorded HTTP service whose calls it answers by hand and
 * out of order.
 */
#include "label_core/screens/high_scores.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene.h"
#include "label_core/rules/score_requests.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using ScoreRequests = support::LabelFixture;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using namespace std::literals;

// Drops the first eight fields and the closing secret, which leaves the ranking entries. The form
// must have at least those nine fields.
engine::HttpRequest::Fields entries(const LabelGame& game) {
  const engine::HttpRequest::Fields form = upload_request(game).form.value();
  return {form.begin() + 8, form.end() - 1};
}

TEST_F(ScoreRequests, EnterOnlyWhatTheLabelHas) {
  add_album(0);
  state.SpotifyOpen = true;
  // Followers alone enter nothing: "aa7" stays at "-5" until the stream list is filled below.
  state.spotify.followers = 101;
  EXPECT_THAT(upload_request(game).form.value(),
              ElementsAre(Key("aa"), Key("aa3"), Key("aa7"), Key("aa2"), Key("bb"), Key("cc"), Key("dd"), Key("ff"),
                          Pair("aa2", "-5"), Pair("aa3", "-5"), Pair("aa7", "-5"),
                          Pair("secret", common::secret_text(state.GameSecret))));

  const PlytaPtr first = add_album();
  // The two albums tie, and the entry must name the first.
  first->sprzedanych = add_album()->sprzedanych = 1'500'000;
  state.StreamList = first->tracklist;
  state.StreamList.front()->Streams = 5'000'000'000;
  EXPECT_THAT(entries(game),
              ElementsAre(Pair("bb2", testing::EndsWith("\n " + first->name + "\n Label: NEW BAD LABEL\n Sold: 1.5M")),
                          Pair("cc2", "1500000"), Pair("aa3", "-5"), Pair("bb7", testing::EndsWith("STREAMS: 5B")),
                          Pair("cc7", "5000000000")));
  // The limit lies between 100 and 101 followers: with 100 the same streams are not entered.
  state.spotify.followers = 100;
  EXPECT_THAT(entries(game).back(), Pair("aa7", "-5"));
}

TEST_F(ScoreRequests, AGameSendsItsOwnSecretAndNamesThatAPageCanShow) {
  LabelGame twin(platform.services);
  platform.services.random = engine::Random(0);
  start_new_game(twin);
  // Seeded alike before each start, so both games draw the same GameID. The secrets must differ
  // all the same, so they cannot rest on this generator alone.
  platform.services.random = engine::Random(0);
  start_new_game(game);
  EXPECT_EQ(twin.state.GameID, state.GameID);
  EXPECT_NE(twin.state.GameSecret, state.GameSecret);
  EXPECT_NE(state.GameSecret, common::GameSecret{});

  const std::pair<std::string, std::string> names[] = {
      {"Evil\u202E\tLabel\x01", "EvilLabel"},
      {"\u2066" + std::string(40, 'x'), std::string(common::kLongestName, 'x')},
  };
  for (const auto& [name, sent] : names) {
    wytwornia.name = name;
    const engine::HttpRequest::Fields form = upload_request(game).form.value();
    EXPECT_THAT(form, testing::Contains(Pair("bb", sent)));
    // The check text is made from the name as sent, after filtering and cutting, not from the
    // label's own.
    EXPECT_THAT(form, testing::Contains(Pair("ff", common::check_text(state.GameID, sent, game.total_score()))));
  }
}

TEST(RankingPages, KeepEveryEntryInItsPlace) {
  // Each line of an entry reads left to right, whatever letters its name begins with.
  const std::string l = "\u200E";
  // The reply, the rank its first entry should have, and the page. Only the next rank in turn
  // opens an entry, so after rank 1 the line "5.  B" is a detail of A. Several details are joined
  // into one line.
  const std::tuple<std::string_view, int, std::string> cases[] = {
      {"11.  A\nALB: 1\n\n12.  B\nALB: 2", 11, l + "11.  A\n" + l + "ALB: 1\n\n" + l + "12.  B\n" + l + "ALB: 2"},
      // An empty detail line leaves the next entry's rank and name where they belong.
      {"1.  A\n\n\n2.  B\nALB: 2", 1, l + "1.  A\n\n\n" + l + "2.  B\n" + l + "ALB: 2"},
      {"1.  A\nx\ny\n\nz\n2.  B\n", 1, l + "1.  A\n" + l + "x   ·   y   ·   z\n\n" + l + "2.  B\n"},
      {"1.  A\n5.  B\n", 1, l + "1.  A\n" + l + "5.  B"},
      {"junk\n1.  A\nd", 1, l + "1.  A\n" + l + "d"},
      {"1.  Evil\u202E 432\r\n\u2066d\u0000"sv, 1, l + "1.  Evil 432\n" + l + "d"},
      {"1.  \u05E9\u05DC\u05D5\u05DD   ·   SCORE: 5", 1, l + "1.  \u05E9\u05DC\u05D5\u05DD   ·   SCORE: 5\n"},
      {"Server busy\nretry", 1, "Server busy"},
      {"\n\n\n\n\n\n", 1, "No data"},
  };
  for (const auto& [reply, first_rank, shown] : cases) EXPECT_EQ(placed_entries(reply, first_rank), shown) << reply;

  std::string flood;
  for (int place = 1; place <= 12; ++place) flood += fmt::format("{}.  L\n{}\n\n", place, std::string(16'000, '|'));
  const std::string page = placed_entries(flood, 1);
  // Ten entries of two lines have 10 breaks inside them and 2 in each of the 9 gaps, which makes
  // 28; places 11 and 12 are left off.
  EXPECT_EQ(std::ranges::count(page, '\n'), 28);
  EXPECT_LT(page.size(), 10 * 420);
}

TEST_F(ScoreRequests, OnlyANumberBecomesTheRank) {
  const std::pair<std::string_view, int> cases[] = {
      {" +12\r\n", 12}, {"\v7\f", 7}, {"-1", -1}, {"<html>", 3}, {"+-5", 3}, {"12 13", 3}, {"99999999999", 3}, {"", 3},
  };
  for (const auto& [reply, rank] : cases) {
    // Set back each time, so a 3 in the table means that the reply was refused.
    state.RankPlace = 3;
    take_rank(game, reply);
    EXPECT_EQ(state.RankPlace, rank) << reply;
  }
  take_rank(game, "12");
  EXPECT_EQ(rank_line(game), "RANK: 12");

  // What the upload's message shows of a reply: nothing that reads as a rank the game did not take.
  const std::pair<std::string, std::string> shown[] = {
      {" 12\r\n", "12"},
      {"1\u202E2\n3", "1 2 3"},
      {"1\0\xFF"s
       "2",
       "1  2"},
      {std::string(100, '7'), std::string(40, '7')},
  };
  // Characters that cannot be shown become a space each, so two in a row leave two spaces, and the
  // text ends after 40 characters.
  for (const auto& [reply, text] : shown) EXPECT_EQ(shown_rank(reply), text) << reply;
}

TEST_F(ScoreRequests, ThePagesShowOnlyTheNewestReply) {
  engine::Scene scene;
  engine::Particles particles(nullptr, "particles");
  auto& pages = scene.add<HighScores>(scene.root(), game, particles);
  const auto text = [&](const std::string& name) {
    // Does not check for the end, so the name must be that of a member.
    return (*std::ranges::find(pages.members(), name, &engine::Widget::widget_name))->widget_state().text;
  };
  pages.global_results();
  pages.select_tab(3);
  pages.NextHighScore();

  auto& calls = platform.http.calls;
  EXPECT_EQ(calls.back().request.path, "/korvathstudio/Qvo/test/Qvo2020/gets5_2.php");
  calls.back().answer({.text = "żółty"});
  // The oldest request is answered last, and its text must reach neither page.
  calls.front().answer({.text = "the labels"});
  EXPECT_EQ(text("highscore") + "|" + text("highscore2"), "|żółty");

  pages.NextHighScore();
  // Both replies take eight bytes; the one of five characters was shown, this one of four is not.
  calls.back().answer({.text = "żółć"});
  EXPECT_EQ(text("highscore2"), "No data");
}

}  // namespace
}  // namespace label
