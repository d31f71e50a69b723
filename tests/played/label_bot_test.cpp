/*
 * Lets a bot run a label month by month and checks that its books agree, that its saves load, and
 * that a restart changes nothing. Play goes through play_until, which checks the books after each
 * month and a save in each twelfth. A test must first found a label or load one. The checks write
 * to save slot 2, while a break is saved and loaded through the game's own screens.
 */
#include "bots/label_bot.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/archive.h"
#include "label_core/rules/save_slots.h"
#include "label_core/rules/saves.h"
#include "support/fixtures.h"

namespace label {
namespace {

class LabelBot : public testing::Test {
 protected:
  const QV_GameManager& state() { return player.label().state; }
  const Wytwornia& label() { return state().wytwornia; }

  void play_until(int month) {
    // Stops at the first failure, which would otherwise be reported again for month after month.
    while (state().tura < month && !HasFailure()) {
      const int level = label().level;
      bots::play_label(player, state().tura + 1);
      expect_sound_books();
      // Noted monthly, because a loan may be repaid long before the test ends.
      took_a_loan = took_a_loan || !state().MyLoans.empty();
      if (label().level != level || state().tura % 50 == 0) print_figures();
      if (state().tura % 12 == 0) expect_the_save_to_load();
    }
  }

  void play_to_level(int level, int last_month) {
    while (label().level < level && state().tura < last_month && !HasFailure()) play_until(state().tura + 1);
    // A fatal failure leaves only this function, so a caller that must stop too has to check for
    // it.
    ASSERT_GE(label().level, level);
  }

  void expect_sound_books() {
    SCOPED_TRACE(fmt::format("month {}", state().tura));
    Count copies = 0;
    int gold = 0;
    int unreleased = 0;
    for (const PlytaPtr& album : state().PLYTY_MOJE_WYDANE.values()) {
      EXPECT_TRUE(album->quality >= 0 && album->quality <= 100) << album->quality;
      EXPECT_GE(album->sprzedanych_poprzednio, 0);
      // The album must refer to the very artist that the state holds under that id.
      EXPECT_EQ(album->wykonawca, state().ARTIST.get(album->wykonawca->id));
      // Counted in whole numbers, so the tolerance below is for the label's float alone: at
      // 2,000,000 copies they may differ by 200.
      copies += album->sprzedanych;
      gold += album->gold_cd ? 1 : 0;
      unreleased += album->release_date == 0 ? 1 : 0;
    }
    // The label's total is a float, which rounds a little with every sale.
    EXPECT_NEAR(label().sprzedanych, static_cast<double>(copies), static_cast<double>(copies) / 10'000);
    EXPECT_EQ(label().gold, gold);
    // An album without a release date is the one in production, so there is one at most, and the
    // studio is closed exactly that long.
    EXPECT_EQ(unreleased, state().PlytaInProductionUse ? 1 : 0);
    EXPECT_NE(state().studio_1->open, state().PlytaInProductionUse);
    EXPECT_GE(std::min({state().yt_cash, state().yt_subs, state().yt_views, label().like}), 0);
  }

  // Loads what a save holds into a game of its own, through the checks that every load makes: a game that the rules
  // made must never be refused as damaged.
  void expect_the_save_to_load() {
    SCOPED_TRACE(fmt::format("month {}", state().tura));
    ASSERT_TRUE(save(player.label(), 2));
    // A separate game, so that loading leaves the one being played untouched.
    LabelGame loaded(player.services());
    ASSERT_TRUE(WCZYTAJ(loaded, 2));
    EXPECT_EQ(loaded.state.tura, state().tura);
  }

  void found(Campaign campaign) {
    bots::found_label(player, campaign);
    expect_the_save_to_load();
  }

  // All that a save would hold.
  std::string saved_state() {
    // Saving first matters: the slot is then read back from the file and would otherwise hold an
    // older month.
    EXPECT_TRUE(save(player.label(), 2));
    SaveLoad2 file(player.label());
    EXPECT_TRUE(file.Load());
    return engine::encode(file.savedGames[2]);
  }

  void restart_and_load() { player.play("restart\ntap \"LOAD\"\nwait 2\ntap choose[0]\nawait \"NEXT ROUND\""); }

  // Saves, and plays on from there twice with the same draws: without a break, and after a restart.
  void expect_a_break_to_change_nothing(int months) {
    const int saved_month = state().tura;
    player.play("tap ExitPanelOn\ntap ExitPanelSave\ntap choose[0]\ntap ExitPanelOFF");
    // A copy of the generator, taken after the save's taps and put back after the load, so that
    // draws made while restarting do not shift the second run.
    const engine::Random draws = player.services().random;
    play_until(saved_month + months);
    const std::string unbroken = saved_state();

    restart_and_load();
    ASSERT_EQ(state().tura, saved_month);
    player.services().random = draws;
    play_until(saved_month + months);
    const std::string resumed = saved_state();
    // Compared as a truth value, so that a failure prints the first differing byte instead of two
    // whole saves.
    EXPECT_TRUE(resumed == unbroken) << "the games differ in month " << state().tura << ", from byte "
                                     << std::ranges::mismatch(resumed, unbroken).in1 - resumed.begin();
  }

  void print_figures() {
    fmt::print("month {}: level {}, cash {}, reputation {}, {} albums ({} gold), {:.0f} copies, score {}\n",
               state().tura, label().level, label().cash, label().rep, state().PLYTY_MOJE_WYDANE.size(), label().gold,
               label().sprzedanych, label().total_score());
    // Shows the figures as the game goes on, even when the output is a pipe.
    std::fflush(stdout);
  }

  driver::Player player;
  bool took_a_loan = false;
};

TEST_F(LabelBot, BuildsUpALabelAndPlaysOnAlikeAfterARestart) {
  found(kBaseCampaign);
  play_until(8);
  expect_a_break_to_change_nothing(10);
  play_to_level(2, 60);

  EXPECT_GE(state().PLYTY_MOJE_WYDANE.size(), 4);
}

// At level 4, with pre-orders, videos, tours and goals.
TEST_F(LabelBot, TakesUpAGrownLabelFromAnOldSave) {
  // The save is put in place behind the running game, which reads it only after the restart.
  std::filesystem::copy_file(support::fixture("saves/label_v1.gd"), SaveLoad2(player.label()).path(),
                             std::filesystem::copy_options::overwrite_existing);
  restart_and_load();
  play_until(154);
  expect_a_break_to_change_nothing(12);

  EXPECT_GT(state().PLYTY_MOJE_WYDANE.size(), 18);
  EXPECT_GT(label().Video.size(), 6);
}

// Too long for every run: ask for these with --gtest_also_run_disabled_tests.
TEST_F(LabelBot, DISABLED_PlaysSevenHundredMonths) {
  found(kBaseCampaign);
  // Each break adds 15 months, so the stages end in months 115, 315 and 700.
  for (const int month : {100, 300, 685}) {
    play_until(month);
    expect_a_break_to_change_nothing(15);
  }
  EXPECT_GE(label().level, 7);
  EXPECT_TRUE(took_a_loan);
}

TEST_F(LabelBot, DISABLED_OpensOneCampaignAfterAnother) {
  for (const Campaign campaign : {kBaseCampaign, kCampaign2000s}) {
    found(campaign);
    // Without this wrapper a label that missed level 7 would not stop the test, and the next
    // campaign would be founded regardless.
    ASSERT_NO_FATAL_FAILURE(play_to_level(7, 1'500));
    player.restart();
  }
  found(kCampaign1990s);
  play_to_level(6, 700);
}

}  // namespace
}  // namespace label
