#include "bots/company_bot.h"

#include <fmt/core.h>

#include "company_core/rules/saves.h"
#include "engine/archive.h"
#include "played/played_company.h"

namespace company {
namespace {

class CompanyBot : public PlayedCompany {
 protected:
  CompanyBot() { player.restart(app::GameKind::kCompany); }

  // Saves, and plays on from there twice with the same draws: without a break, and after a restart.
  void expect_a_break_to_change_nothing(int rounds) {
    const int saved_round = state().round;
    player.play("tap menu\ntap SaveGame\ntap SAVE[0]\nexpect \"Gra została zapisana\"");
    const engine::Random draws = player.services().random;
    bots::play_company(player, saved_round + rounds);
    const std::string unbroken = engine::encode(state());

    player.play("restart\ntap \"KONTYNUUJ\"\nawait \"STAN KONTA\"");
    ASSERT_EQ(state().round, saved_round);
    player.services().random = draws;
    bots::play_company(player, saved_round + rounds);
    EXPECT_TRUE(engine::encode(state()) == unbroken) << "the games differ in round " << state().round;
  }

  // Plays on a year at a time, and loads what each save holds into a game of its own, through the checks that every
  // load makes: a game that the rules made must never be refused as damaged.
  void play_loading_every_year(int until_round) {
    expect_the_save_to_load();
    while (state().round < until_round && !HasFailure()) {
      bots::play_company(player, std::min(state().round + kMonthsPerYear, until_round));
      expect_the_save_to_load();
    }
  }

  void expect_the_save_to_load() {
    SCOPED_TRACE(fmt::format("round {}", state().round));
    SaveLoad file(player.company());
    ASSERT_TRUE(file.Save(0)) << file.problem();
    const std::optional<int> slot = file.last_slot();
    ASSERT_TRUE(slot.has_value());
    CompanyGame loaded(player.services());
    ASSERT_TRUE(SaveLoad(loaded).restore(*slot));
    EXPECT_TRUE(engine::encode(loaded.state) == engine::encode(state()));
  }

  void print_figures() {
    const GameList& games = state().my_company().games;
    fmt::print("{}: level {}, cash {}, {} fans, {} games, {} copies, {} staff, {} technologies left\n",
               state().actual_year, state().company_level, state().money, state().fans, games.size(), total_sold(games),
               state().my_employers.size(), state().technology.size());
  }
};

TEST_F(CompanyBot, BuildsUpACompanyAndPlaysOnAlikeAfterARestart) {
  bots::play_company(player, 9);
  expect_a_break_to_change_nothing(6);
  bots::play_company(player, 63);
  expect_a_break_to_change_nothing(9);

  EXPECT_GT(state().money, state().money_start);
  EXPECT_GE(state().company_level, 3);
  EXPECT_GT(state().technology_level, 1);
  EXPECT_EQ(state().my_teams.size(), 3);
  EXPECT_TRUE(std::ranges::any_of(state().year.values(), &Year::repayment_loan));
  EXPECT_TRUE(std::ranges::any_of(state().license.values(), [](const auto& licence) {
    return std::ranges::any_of(licence->titles, &Game::my_game);
  }));
}

TEST_F(CompanyBot, LoadsEverySaveOfItsFirstSixYears) {
  bots::play_company(player, 0);
  play_loading_every_year(6 * kMonthsPerYear);
}

// Too long for every run: ask for it with --gtest_also_run_disabled_tests.
TEST_F(CompanyBot, DISABLED_PlaysToTheFinalSummary) {
  bots::play_company(player, 0);
  for (int round = 48; round < bots::kLastCompanyRound; round += 48) {
    play_loading_every_year(round);
    print_figures();
  }
  std::filesystem::remove(SaveLoad(player.company()).path());  // the break saves through an empty picker
  expect_a_break_to_change_nothing(10);
  bots::play_company(player, bots::kLastCompanyRound);
  print_figures();
  expect_the_save_to_load();
  player.expect("KAPITAŁ KOŃCOWY:  " + player.company().amount(state().money));
  EXPECT_EQ(state().company_level, kMaxLevel);
}

}  // namespace
}  // namespace company
