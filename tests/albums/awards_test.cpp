/*
 * Submits albums for awards and holds the ceremony against a pool of rivals with known ratings and
 * sales. Each test sets the pool, lets submit_album take the entry and its fee, and then reads the
 * ceremony's score, its nominees and the changes to the album and the label.
 */
#include "albums/rules/awards.h"

#include <gmock/gmock.h>

#include "support/label_fixture.h"

namespace label {
namespace {

class Awards : public support::LabelFixture {
 protected:
  Awards() {
    wytwornia.cash = 100'000'000;
    fill_pool(15);
  }

  // Rated 90, 89, ... and selling 1,000,000, 999,999, ...
  void fill_pool(int nominees) {
    game.nominees.clear();
    for (int index = 0; index < nominees; ++index) {
      game.nominees.emplace_back(random, "Band: Record", 1'000'000 - index).quality = 90 - index;
    }
  }

  // Enters a fresh album each time, because a ceremony uses up the submission, and keeps it in the
  // album member so that tests can read what the awards did to it.
  Ceremony compete(int quality, Count sold, std::initializer_list<Award> awards) {
    album = add_album();
    album->quality = quality;
    album->sprzedanych = sold;
    for (const Award award : awards) submit_album(game, album, award);
    return WinAwards(game);
  }

  PlytaPtr album = add_album(5);
};

TEST_F(Awards, OneRecentAlbumAYearMayBeSubmitted) {
  // The album dates from month 5: at 18 it is 13 months old and refused, at 17 it is 12 and still
  // allowed.
  state.tura = 18;
  EXPECT_TRUE(submission_refusal(game, *album));
  state.tura = 17;
  EXPECT_FALSE(submission_refusal(game, *album));

  wytwornia.cash = 800'000;
  EXPECT_FALSE(submit_album(game, album, kGrammy));
  EXPECT_TRUE(submit_album(game, album, kWorld));
  // Only the accepted entry is booked; the refused one leaves no cost behind.
  EXPECT_EQ(album->othercost, 250'000);
  EXPECT_EQ(entry_refusal(*album, kWorld), "Album submitted");

  const PlytaPtr other = add_album(17);
  EXPECT_FALSE(submission_refusal(game, *other)) << "an album without sales blocks no other";
  // A single sale is enough for a submitted album to block the others, yet it may itself enter
  // further awards.
  album->sprzedanych = 1;
  EXPECT_THAT(submission_refusal(game, *other).value_or(""), ::testing::EndsWith(album->name));
  EXPECT_FALSE(submission_refusal(game, *album));

  // The independent award takes 59, as the last test shows, but not 60.
  other->quality = 60;
  EXPECT_TRUE(entry_refusal(*other, kIndependent));
}

TEST_F(Awards, ATieLosesAndTheAmericanFavouriteDropsOut) {
  const Ceremony tie = compete(90, 1'000'000, {kGrammy, kWorld});
  EXPECT_FALSE(tie.won);
  // Two second places at 15 points each.
  EXPECT_EQ(tie.ScorePlus, 30);
  EXPECT_EQ(compete(99, 0, {kAmerican}).ScorePlus, 0);
  // At 87 the album stays in: 13 of 16 entries are left, which fits the rivals rated 90, 89 and 88
  // dropping out.
  EXPECT_EQ(compete(87, 0, {kAmerican}).nominees[kAmerican].size(), 13);
}

TEST_F(Awards, WinsAddUpAndTheLastSetsTheMonthsOfSale) {
  const int points = wytwornia.GoldTimeCurrent;
  const std::size_t messages = state.Messages.size();
  EXPECT_EQ(compete(58, 2'000'000, {kWorld, kIndependent, kGrammy}).ScorePlus, 250);
  EXPECT_EQ(album->Do_sprzedania, 900'000);
  EXPECT_EQ(album->TO_END_SALE, 10);
  EXPECT_EQ(album->awards_list, "World Music Award\nIndependent Music Award\n");
  EXPECT_EQ(wytwornia.GoldTimeCurrent, points + 45);
  EXPECT_EQ(state.Messages.size(), messages + 2);
  EXPECT_EQ(WinAwards(game).ScorePlus, 0) << "the submission is used up";
}

TEST_F(Awards, AShortFieldKeepsFourNomineesAndTheLabelsEntry) {
  for (const int competitors : {0, 2, 6}) {
    fill_pool(competitors);
    // An own entry already in the pool must be replaced, not counted: the Grammy field, which the
    // album does not enter, ends with the competitors alone.
    game.nominees.emplace_back().MyCD = true;
    const Ceremony ceremony = compete(59, 0, {kIndependent, kAmerican});
    EXPECT_EQ(std::ssize(ceremony.nominees[kIndependent]), std::min(competitors + 1, 4));
    EXPECT_EQ(std::ssize(ceremony.nominees[kAmerican]), std::min(competitors + 1, 4));
    EXPECT_EQ(std::ssize(ceremony.nominees[kGrammy]), competitors);
    EXPECT_EQ(ceremony.nominees[kIndependent].front().plyta, album);
  }
}

}  // namespace
}  // namespace label
