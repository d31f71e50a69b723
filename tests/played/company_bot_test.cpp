#include "bots/company_bot.h"

#include <fmt/core.h>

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

// Too long for every run: ask for it with --gtest_also_run_disabled_tests.
TEST_F(CompanyBot, DISABLED_PlaysToTheFinalSummary) {
  for (int round = 48; round < bots::kLastCompanyRound; round += 48) {
    bots::play_company(player, round);
    print_figures();
  }
  expect_a_break_to_change_nothing(10);
  bots::play_company(player, bots::kLastCompanyRound);
  print_figures();
  player.expect("KAPITAŁ KOŃCOWY:  " + player.company().amount(state().money));
  EXPECT_EQ(state().company_level, kMaxLevel);
}

}  // namespace
}  // namespace company
