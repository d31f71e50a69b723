/*
 * Plays the label game's start menu as a person would, from the new-game wizard to saving, loading
 * and deleting games, and compares what the screen shows with the live game state. A fixture gives
 * each test its own player and short helpers that continue from the screen the one before left:
 * play_wizard stops at the page with points to share, and share_points_and_start goes on from
 * there into the game. Tests that need a running game at once begin from a stage instead. Restarts
 * separate what was stored from what was merely in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "company_core/rules/new_game.h"
#include "company_core/rules/saves.h"
#include "driver/player.h"

namespace {

class StartMenuPlayed : public ::testing::Test {
 protected:
  void play_wizard(const std::string& campaign) {
    player.tap("\"NEW GAME\"");
    player.tap(campaign);
    player.play(R"(
      wait 1.6
      tap "NEXT"
      tap NextGenre
      tap NextGenre
      tap "NEXT"
      tap "NEXT"
      tap "FINISH"
      escape
      await "Available points: 10"
    )");
  }

  // Follows play_wizard. Two skills at 10 use up the 10 available points; with points left over,
  // NEXT only brings up a message, as FirstGame shows.
  void share_points_and_start() {
    player.play(R"(
      slide PersonalNegotiate 10
      slide PersonalMarketing 10
      tap "NEXT"
    )");
    // A campaign may open with the tutorial's card or straight on the first round, so either sign
    // counts as started.
    player.wait_until([&] { return player.sees("ROUND: 1") || player.can_tap("TutorialGuide.Next"); }, "the game");
  }

  void save_into(const std::string& card) {
    player.play("tap ExitPanelOn \n wait 0.5 \n tap ExitPanelSave \n wait 2");
    player.tap(card);
    player.tap("ExitPanelOFF");
  }

  void leave_game() { player.play("tap ExitPanelOn \n wait 0.5 \n tap ExitToMainMenu"); }
  void open_slots() { player.play("tap \"LOAD\" \n wait 2"); }

  // Messages after a month can cover the round button, so escape is pressed until it is free
  // again. After 10 tries this returns without failing, so a caller has to check tura itself.
  void end_month() {
    player.play("tap NewRoundAction \n wait 5");
    for (int tries = 0; tries < 10 && !player.can_tap("NewRoundAction"); ++tries) player.play("escape \n wait 2");
  }

  label::QV_GameManager& state() { return player.label().state; }

  // Keeps the order in which ARTIST iterates, so comparing two results finds a reordered list as
  // well as a lost artist.
  std::vector<int> artist_order() {
    std::vector<int> ids;
    for (const auto& [id, artist] : state().ARTIST) ids.push_back(id);
    return ids;
  }

  driver::Player player;
};

TEST_F(StartMenuPlayed, FirstGame) {
  player.play("cannot \"LOAD\" \n tap \"NEW GAME\" \n wait 1.6");
  EXPECT_EQ(std::ranges::count(player.texts(), "LOCKED"), 2);
  player.play("cannot campaings_2 \n cannot campaings_3 \n escape");

  play_wizard("campaings_1");
  player.expect("NEW BAD LABEL \nCEO");
  player.tap("\"NEXT\"");
  player.expect("Use all points \n(Marketing, Negotiations, Production)");
  player.escape();
  share_points_and_start();

  EXPECT_EQ(state().wytwornia.cash, 2'000'000);
  EXPECT_EQ(state().ceo.name, "John Doe");
  // The sliders set the first two skills to 10; the third was left alone and stays at 5.
  EXPECT_EQ((std::array{state().ceo.negotiate, state().ceo.marketing, state().ceo.managment}), (std::array{10, 10, 5}));
  EXPECT_EQ(state().ARTIST.size(), 483);
  EXPECT_EQ(state().Realizatorzy.size(), 66);
  EXPECT_EQ(state().studio_1->quality_for(label::kPop), 3);
}

TEST_F(StartMenuPlayed, SaveAndRestart) {
  player.stage("new-label");
  // Both are copied before the restart, because state() afterwards reads from the restarted game.
  const int game_id = state().GameID;
  const std::vector<int> artists = artist_order();
  save_into("choose[1]");

  player.restart();
  open_slots();
  for (const char* text : {"NEW BAD LABEL", "ROUND: 1", "CASH: 2M", "ALBUMS: 0"}) player.expect(text);
  EXPECT_EQ(std::ranges::count(player.texts(), "EMPTY SLOT"), 2);
  player.absent("Autosave");

  // The second tap arrives when the first may already have begun loading, and must not disturb the
  // loaded game.
  player.double_tap("choose[1]");
  player.expect("NEXT ROUND");
  EXPECT_EQ(state().GameID, game_id);
  EXPECT_EQ(artist_order(), artists);
}

TEST_F(StartMenuPlayed, TheAutosaveReplaysItsMonthOnlyOnce) {
  player.stage("new-label");
  state().tura = 10;
  state().wytwornia.headquater = 2;
  state().MyLoans.emplace_back("Bank", 1'000'000, 12, 10);
  end_month();
  ASSERT_EQ(state().tura, 11);
  // The outcome of the first run from 10 to 11 is the yardstick: the replay below has to end on
  // the same cash and the same loan term.
  const label::Money cash = state().wytwornia.cash;
  const int months_to_repay = state().MyLoans.at(0).term;

  leave_game();
  open_slots();
  player.tap("\"Autosave: NEW BAD LABEL Round: 10\"");
  // Cash is back at its opening amount, so the autosave was taken before the month's money moved.
  // Had it been taken afterwards, ending round 10 again would count the month twice.
  ASSERT_EQ(state().wytwornia.cash, 2'000'000);
  end_month();
  EXPECT_EQ(state().tura, 11);
  EXPECT_EQ(state().wytwornia.cash, cash);
  EXPECT_EQ(state().MyLoans.at(0).term, months_to_repay);
}

TEST_F(StartMenuPlayed, ASecondGameInheritsNothing) {
  player.stage("new-label");
  state().patronat = 4;
  state().DepositInBank = 5'000;
  state().RankPlace = 12;
  // With C4 set, campaings_2 can be chosen; FirstGame shows it refused without.
  player.services().preferences.set("C4", 1);
  leave_game();

  play_wizard("campaings_2");
  EXPECT_FALSE(player.can_tap("TutorialStart"));
  share_points_and_start();
  EXPECT_FALSE(state().TutorialSelected);
  EXPECT_EQ(state().ARTIST.size(), 313);
  EXPECT_EQ(state().Patronages.size(), 7);
  // Only the amounts are compared, but the lengths must agree too, so there have to be exactly
  // four levels.
  EXPECT_TRUE(std::ranges::equal(state().TaskLevels, std::array{5, 5, 3, -1}, {}, &label::TaskLevel::amount));
  EXPECT_EQ(state().patronat, -1);
  EXPECT_EQ(state().DepositInBank, 0U);
  player.play("tap ExitPanelOn \n wait 0.5 \n expect \"RANK: N/A\"");
}

TEST_F(StartMenuPlayed, TheWizardsArrowsStopAtTheEndsOfTheirLists) {
  player.play(R"(
    tap "NEW GAME"
    tap campaings_1
    wait 1.6
    tap "NEXT"
    tap BackGenre
    tap NextGenre
    tap "NEXT"
    cannot back_logo
    tap next_logo
    tap back_logo
    cannot back_logo
  )");
  // Going forward and back has returned to the first logo, so nine taps reach 10 / 10.
  for (int logo = 1; logo < 10; ++logo) player.tap("next_logo");
  player.play(R"(
    expect "10 / 10"
    cannot next_logo
    tap "NEXT"
    cannot back_kolor
    tap next_kolor
    tap next_kolor
    tap next_kolor
    tap next_kolor
    expect "5 / 5"
    cannot next_kolor
    tap back_kolor
    expect "4 / 5"
    tap "FINISH"
    escape
    await "Available points: 10"
    cannot back_ceo
  )");
  for (int avatar = 1; avatar < 10; ++avatar) player.tap("next_ceo");
  player.play("cannot next_ceo \n tap back_ceo \n tap back_ceo");
}

TEST_F(StartMenuPlayed, NeitherGameHidesTheOthersSaves) {
  player.stage("new-label");
  save_into("choose[0]");

  player.restart(app::GameKind::kCompany);
  company::start_free_game(player.company(), {.company_name = "Pixel"});
  // Uses the same slot number as the label game's save above, so a shared slot would show up as a
  // lost or wrong game.
  ASSERT_TRUE(company::SaveLoad(player.company()).Save(0));

  player.restart(app::GameKind::kLabel);
  open_slots();
  player.tap("choose[0]");
  EXPECT_EQ(state().ARTIST.size(), 483);
  save_into("choose[0]");
  EXPECT_EQ(company::SaveLoad(player.company()).last_slot(), 0);
}

TEST_F(StartMenuPlayed, DeletingSavesAsksFirstAndDisablesLoading) {
  player.play(R"(
    stage saved-games
    tap "OPTIONS"
    tap "Delete saved games"
    tap "BACK"
    escape
    reach "LOAD"
    tap "OPTIONS"
    tap "Delete saved games"
    tap "DELETE"
    cannot "LOAD"
    restart
    cannot "LOAD"
    tap "EXIT"
  )");
  EXPECT_TRUE(player.device.has_quit);
}

}  // namespace

// Each game is started on a preferences file that the other game, or someone else, left in a bad state.
TEST_F(StartMenuPlayed, BadPreferencesAreToldOnceAndWhatReadsStillHolds) {
  const std::filesystem::path file = player.services().data_folder / "preferences.txt";
  // Two lines can be read and one has no number as its value. C4=1 survives, which leaves one
  // campaign locked instead of two.
  const auto broken_line = [&file] { std::ofstream(file, std::ios::binary) << "LastGame373=0\r\nC4=1\r\nC5=x\r\n"; };
  const auto terabyte = [&file] {
    // Creates or empties the file and closes it at once, since resize_file needs a file that
    // exists.
    std::ofstream{file};
    std::filesystem::resize_file(file, std::uintmax_t{1} << 40);  // which takes no room on disk
  };
  struct Case {
    std::function<void()> spoil;
    app::GameKind game;
    std::string told;
    int locked;  // campaigns still locked in the label game
  };
  const Case cases[] = {
      {broken_line, app::GameKind::kLabel, "The preferences file was damaged.", 1},
      {terabyte, app::GameKind::kLabel, "The preferences file could not be read.", 2},
      {broken_line, app::GameKind::kCompany, "Plik ustawień był uszkodzony", 1},
      {terabyte, app::GameKind::kCompany, "Nie udało się odczytać pliku ustawień", 2},
  };
  for (const auto& [spoil, game, told, locked] : cases) {
    spoil();
    player.restart(game);
    player.expect(told);
    // The second start must be silent, so the damage has to be dealt with during the first.
    player.restart(game);
    player.absent(told);
    // Locked campaigns are counted in the label game's menu, even when the company game met the
    // bad file.
    player.restart(app::GameKind::kLabel);
    player.play("tap \"NEW GAME\" \n wait 1.6");
    EXPECT_EQ(std::ranges::count(player.texts(), "LOCKED"), locked) << told;
  }
}
