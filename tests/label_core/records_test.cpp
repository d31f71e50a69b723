/*
 * Checks the rules that single records carry: an artist's skills, the label's running cost, staff
 * bonuses, loans, cover looks and the monthly round of chart entries. Where chance plays a part,
 * random.script sets the next draws in order. A scripted value beyond a draw's range comes out at
 * the end of that range, which is how kHighest asks for the best result.
 */
#include <limits>

#include "support/label_fixture.h"

namespace label {
namespace {

using Records = support::LabelFixture;
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

TEST_F(Records, SkillsAboveAHundredDropTo99ExceptTheAwardSkill) {
  Artist artist{.CA = 10};
  // One draw per skill, in the order compared below: 101 drops to 99, the award skill stays at
  // 119, and 0 comes out as the lowest speed, 50.
  random.script({100, 101, kHighest, kHighest, 0, kHighest});
  artist.draw_skills(random);
  EXPECT_EQ((std::array{artist.record, artist.video, artist.live, artist.awardSkill, artist.speed, artist.popularity}),
            (std::array{100, 99, 99, 119, 50, 99}));
}

TEST_F(Records, TheHighestSkillIsTheSpecialityAndTiesHaveAnOrder) {
  EXPECT_EQ((Artist{.record = 60, .video = 70, .live = 60}).best_skill(), kSpecVideoClips);
  // In a tie quality goes before live, fast production before video clips, and live before the
  // award skill.
  EXPECT_EQ((Artist{.record = 70, .live = 70}).best_skill(), kSpecQuality);
  EXPECT_EQ((Artist{.video = 70, .speed = 70}).best_skill(), kSpecFastProduction);
  EXPECT_EQ((Artist{.live = 70, .awardSkill = 70}).best_skill(), kSpecLive);
}

TEST_F(Records, RunningCostCountsThePlatformOnlyWhileItIsOwned) {
  wytwornia.headquater = 10;
  wytwornia.MarketingDepartment[3] = {.type = 4, .level = 2};
  // Asked for only after the slot's type and level are set.
  wytwornia.MarketingDepartment[3].budget = wytwornia.MarketingDepartment[3].BudgetReturn();
  state.spotify.Budget = 7;
  EXPECT_EQ(state.CostCount(), 416'000);
  state.SpotifyOpen = true;
  EXPECT_EQ(state.CostCount(), 416'007);
}

TEST_F(Records, SpecialistsAreFoundInAnySlot) {
  wytwornia.employee[2] = Employeer(kRecordSpecialist);
  wytwornia.employee[2].level = 4;
  // Level 4 gives 20 at five points a level, the same rate as the +25 for level 5 below.
  EXPECT_EQ(wytwornia.RecordPlusCount(), 20);
  EXPECT_EQ(wytwornia.VideoPlusCount(), 0);
  EXPECT_EQ(wytwornia.employee[2].SkillReturn(5), "ALBUM RATING: +25");
  EXPECT_EQ(wytwornia.employee[0].SkillReturn(1), "");
  EXPECT_EQ(wytwornia.employee[0].TypeToColor().alpha, 0);
}

// 1,000,000 with 10 percent on top is 1,100,000; over 12 months that is 91,666.67, and the
// fraction is dropped.
TEST_F(Records, LoanInstalmentsDropTheRemainder) { EXPECT_EQ(Loan("Bank", 1'000'000, 12, 10).MonthlyRate, 91'666); }

TEST_F(Records, UnknownLookNumbersFallBackAndNomineesKnowFewerFonts) {
  // Each pair takes the last known number and the first unknown one: 47 and 48 here, 25 and 26 for
  // nominees, 16 and 17 for tints.
  EXPECT_EQ(Plyta::FontName(47), "24");
  EXPECT_EQ(Plyta::FontName(48), "Exo2-Bold");
  EXPECT_EQ(Plyta::FontName(-1), "Exo2-Bold");
  EXPECT_EQ(PlytaCreateAward::FontName(25), "WDScript012301");
  EXPECT_EQ(PlytaCreateAward::FontName(26), "Exo2-Bold");
  EXPECT_EQ(cover_tint(16), (engine::Color{187, 115, 30, 255}));
  EXPECT_EQ(cover_tint(17), engine::kWhite);
}

TEST_F(Records, ACompetitorsFiguresFallWithItsAgeAndThenStandStill) {
  // The best draw is one below a multiple of the base of 1,200: 11 times with 13 months left, 8
  // times with 12 or 8, half with 7 or 5, a third with 4.
  constexpr std::array<std::pair<int, Count>, 6> kBestMonths{
      {{13, 13'199}, {12, 9'599}, {8, 9'599}, {7, 599}, {5, 599}, {4, 399}}};
  for (const auto& [months_left, views] : kBestMonths) {
    PlytaSprzedaz single = competitor_stream("A: B", 1'200, months_left);
    random.script({kHighest});
    single.SinglesNewRoundAction(random);
    EXPECT_EQ(single.LastRoundSold, views) << months_left;
  }

  PlytaSprzedaz stream = competitor_stream("A: B", 1'200, 1);
  random.script({0});
  stream.StreamsNewRoundAction(random);
  // The entry has run out by this round: ToEnd falls to -1, while the 150 of the round before, an
  // eighth of 1,200, is neither replaced nor added again.
  stream.StreamsNewRoundAction(random);
  EXPECT_EQ(stream.LastRoundSold, 150);
  EXPECT_EQ(stream.AllStreams, 150U);
  EXPECT_EQ(stream.ToEnd, -1);

  stream.MyCD = true;
  stream.NewRoundAction(random);
  EXPECT_EQ(stream.ToEnd, -1);
}

// Streams cannot be taken back: a stream entry's figure below zero counts as none, in the month and in the year.
TEST_F(Records, AStreamFigureBelowZeroCountsAsNone) {
  PlytaSprzedaz stream = competitor_stream("A: B", -2'400, 3);
  stream.AllStreams = 70;
  // The month still counts, so ToEnd goes from 3 to 2 although nothing is added to the 70.
  stream.StreamsNewRoundAction(random);
  EXPECT_EQ(stream.LastRoundSold, 0);
  EXPECT_EQ(stream.AllStreams, 70U);
  EXPECT_EQ(stream.ToEnd, 2);

  // Albums and singles keep what was drawn.
  PlytaSprzedaz single = competitor_stream("A: B", -2'400, 3);
  single.SinglesNewRoundAction(random);
  EXPECT_LT(single.LastRoundSold, 0);
  EXPECT_EQ(single.AllSold, single.LastRoundSold);
}

TEST_F(Records, ASingleNamesNoGuestTwice) {
  const auto act = [&](int line) { return game.texts().line("MusicArtist2018", line); };
  const std::string title = ": " + game.texts().line("titles", 7);
  random.script({29, 3, 7});
  EXPECT_EQ(competitor_single(game, 1, 11).name, act(3) + title);
  random.script({30, 3, 51, 48, 7});
  EXPECT_EQ(competitor_single(game, 1, 11).name, act(51) + " feat. " + act(3) + title);
  random.script({80, 3, 50, 2, 52, 9, 7});
  EXPECT_EQ(competitor_single(game, 1, 11).name, act(50) + " feat. " + act(52) + "," + act(9) + title);
}

}  // namespace
}  // namespace label
