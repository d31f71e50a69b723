/*
 * Plays the company game's main paths: research, the yearly reports and inbox, saving and loading,
 * and the final summary in 2050. Most tests load a stage, tap through the screens and compare
 * captions with the state. Where hundreds of rounds or a rare case are needed, the rules are
 * called or the state is changed directly, and requests left over for the screens are cleared
 * before play goes on. The save tests also write to the file themselves, to see how damage and
 * failed writes are reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "company_core/rules/round.h"
#include "company_core/rules/saves.h"
#include "company_core/screens/achievements.h"
#include "company_core/screens/initialize_technology.h"
#include "played/played_company.h"

namespace company {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class CompanyScreens : public PlayedCompany {
 protected:
  // The row is the picker's name for a slot, such as SAVE[2]. The save menu stays open afterwards,
  // so callers can read its message or answer its question.
  void save_through(const std::string& row) {
    player.tap("menu");
    player.tap("SaveGame");
    player.tap(row);
  }
};

TEST_F(CompanyScreens, AFreeGameResearchesItsFirstTechnology) {
  player.play(R"play(
    restart company
    tap "WOLNA GRA"
    type name "Alfa"
    tap logo_back
    tap skill_next
    expect "Trudny"
    tap CreateGame
    await "Kapitał początkowy:  1,000,000 $"
    tap "MENU"
    expect "Gra trwa do roku 2050"
    escape
    tap "BADANIA"
    tap click_back
    expect "Projektowanie"
  )play");
  EXPECT_EQ(state().my_company().logo, "101");
  EXPECT_EQ(caption_of("technology_view"), "4 rows");

  player.tap("technology_view[0]");
  // Tapping a row leaves the id of its technology in temp4, so this finds the item the player has
  // just chosen.
  const auto item = state().technology.at(state().temp4);
  player.tap("click_technology_start");
  player.expect(item->name + "   (8 Miesięcy)");
  play_rounds(1);
  player.expect(item->name + "   (7 Miesięcy)");
  EXPECT_FLOAT_EQ(state().technology_fill_amount, 0.75F);

  // With the round already played this makes eight, the full length of the research.
  play_rounds(7);
  player.expect("Ukończona technologia:   " + item->name);
  player.expect("Brak opracowywanych technologi");
  EXPECT_EQ(state().maks_quality, 93);
}

TEST_F(CompanyScreens, ATechnologyIsSoldOnlyForEnoughCashAndNotWhileUnderResearch) {
  player.stage("new-company");
  player.play("tap click_technology\ntap click_technology_start\ntap click_technology\ntap buy_technology");
  player.expect("Wybierz inną technologie");
  player.play("escape\ntap click_technology_start");
  player.expect("Technologia jest obecnie badana");

  player.play("escape\ntap technology_view[0]");
  const auto item = state().technology.at(state().temp4);
  // The price is costs times 10,000, and this is one short of it. With costs of 12, for example,
  // 119,999 is refused, and the 120,000 reached by the increment below is enough and leaves 0.
  state().money = Money{item->costs} * 10'000 - 1;
  player.play("tap buy_technology\ncannot buy_yes_technology\nescape");
  ++state().money;
  player.play("tap buy_technology\ntap buy_yes_technology");
  close_popups();
  EXPECT_EQ(state().money, 0);
  player.expect("Ukończona technologia:   " + item->name);
}

TEST_F(CompanyScreens, TheResearchHostThatNoSceneHoldsFollowsItsFlags) {
  CompanyGame& game = player.company();
  auto& flags = game.requests.initialize_technology;
  engine::Scene scene;
  auto& host = scene.add<initialize_technology<PopUp_achievements_internal>>(scene.root(), game);

  // Assigning the whole struct also resets the flags not named here. The host reacts only when a
  // frame runs, so each change of flags is followed by one.
  flags = {.create_popup_variable = true, .teams_bool = true};
  scene.frame(0);
  EXPECT_TRUE(host.teams_view.shown());
  EXPECT_EQ(host.guests().size(), 1U);
  EXPECT_EQ(state().t_view, "My_games_published");

  flags.destroy_popup_variable = true;
  scene.frame(0);
  EXPECT_TRUE(host.guests().empty());
  EXPECT_EQ(state().t_view, "My_games");
}

TEST_F(CompanyScreens, TheYearEndsWithAFestivalAndReportsInTheInbox) {
  player.stage("new-company");
  play_rounds(10);
  // Tapped on its own, so the festival can be read before its popup is closed.
  player.tap("click_new_round");
  player.expect("Gamescom Awards");
  EXPECT_THAT(player.texts(), Contains("2016"));
  player.reach("awards[5].click");
  close_popups();

  EXPECT_EQ(state().t_view, "Message");
  EXPECT_EQ(caption_of("Get_Panel_Message"), "WIADOMOŚCI | 4");
  EXPECT_THAT(caption_of("messages[0]"), HasSubstr("FESTIWAL - Gamescom Awards  (2016)"));
  EXPECT_THAT(caption_of("messages[1]"), HasSubstr("Boxoffice 2015: Podsumowanie"));
  EXPECT_THAT(caption_of("messages[3]"), HasSubstr("Wiadomość powitalna"));
  player.play(R"play(
    tap messages[1]
    reach "Pokaż boxoofice"
    tap messages[2]
    expect "Podsumowanie roku 2015"
    expect "Wydatki: 20,000 $"
  )play");
  // The number in the caption counts unread messages: four at first, two after messages 1 and 2
  // were opened.
  EXPECT_EQ(caption_of("Get_Panel_Message"), "WIADOMOŚCI | 2");
}

TEST_F(CompanyScreens, AnOldFestivalMessageOpensItsOwnYearEvenWithoutItsWinner) {
  player.stage("grown-company");
  const Award& award = *state().festival.nth(1)->year.at(1).awards.front();
  // With the winner gone from the published games the award has no name to show, so N/A is
  // expected and the award cannot be tapped.
  state().games_publish.remove(award.id_game_win);

  player.tap("\"FESTIWAL - Gamescom Awards  (2017)\"");
  player.tap("\"Pokaż festiwal\"");
  EXPECT_THAT(player.texts(), Contains("2017"));
  EXPECT_THAT(player.texts(), Contains("N/A"));
  EXPECT_FALSE(player.can_tap("awards[0].click"));
  // The years go round in a circle: from 2017 to 2016, and from there to 2018.
  player.tap("next_year");
  EXPECT_THAT(player.texts(), Contains("2016"));
  player.tap("next_year");
  EXPECT_THAT(player.texts(), Contains("2018"));
}

TEST_F(CompanyScreens, EveryKindOfMessageCanBeReadAfterItsSubjectHasVanished) {
  player.stage("new-company");
  for (int kind = kResearchMessage; kind <= kDirectorMessage; ++kind) {
    SCOPED_TRACE(kind);
    const std::string text = "Treść " + std::to_string(kind);
    // Set before the message is posted, so the panel shows the new message without a tap. The two
    // 99,999 refer to records that do not exist.
    state().temp8 = state().id;
    state().post({"Nagłówek", "game", text, kind, 99'999, 99'999});
    player.wait(0.05);
    player.expect(text);
    // These five kinds open something that does not depend on a single record, so their button
    // must still work. For the others it must be gone, as there is nothing left to open.
    const bool needs_no_record = kind == kLoanMessage || kind == kFinanceMessage || kind == kSalesReportMessage ||
                                 kind == kBoxOfficeMessage || kind == kBoardMessage;
    EXPECT_EQ(player.can_tap("button_click"), needs_no_record);
    EXPECT_FALSE(player.can_tap("button2_click"));
  }
}

TEST_F(CompanyScreens, TheSummaryBrowsesOnlyOwnGamesOnSaleInJanuaryToo) {
  player.stage("grown-company");
  while (state().round % kMonthsPerYear != kMonthsPerYear - 1) next_round(player.company());
  // The rounds above ran without the screens, so their requests for popups have piled up. They are
  // dropped to keep old popups out of the round tapped below.
  player.company().requests = {};
  // Every own game is taken off sale first, then two are put back, so the summary may switch only
  // between these two.
  for (const auto& title : state().my_games_publish.values()) title->time_to_end_sale = 0;
  const GameList own = state().my_games_publish.snapshot();
  own[0]->time_to_end_sale = 20;
  own[1]->time_to_end_sale = 15;

  player.tap("click_new_round");
  for (int open = 0; open < 20 && !player.can_tap("click_back_cover"); ++open) player.escape();
  EXPECT_THAT(player.texts(), Contains(own[0]->name));
  player.tap("click_back_cover");
  EXPECT_THAT(player.texts(), Contains(own[1]->name));
  player.tap("click_next_cover");
  EXPECT_THAT(player.texts(), Contains(own[0]->name));
}

TEST_F(CompanyScreens, ASavedGameIsOfferedAndContinuedAfterARestart) {
  player.stage("new-company");
  play_rounds(13);
  const std::string last_rival = state().company.nth(22)->name;
  save_through("SAVE[2]");
  player.play("expect \"Gra została zapisana\"\nescape\ntap SaveGame");
  // The game was saved through row 2 but is listed in row 0, with row 2 still free: saved games
  // fill the list from the top. Thirteen rounds from February 2015 give March 2016.
  EXPECT_THAT(caption_of("SAVE[0]"), testing::MatchesRegex("STARTUP . MULTIMEDIA GROUP.*3,000,000 . . Marzec  2016"));
  EXPECT_THAT(caption_of("SAVE[2]"), HasSubstr("WOLNY SLOT"));

  player.play(R"play(
    restart
    expect "OSTATNIA GRA"
    expect "DATA:  Marzec  2016"
    tap "KONTYNUUJ"
    await "Data:     Marzec     2016"
  )play");
  ASSERT_EQ(state().company.size(), 23);
  EXPECT_EQ(state().company.nth(22)->name, last_rival);
}

TEST_F(CompanyScreens, AFullFileIsOverwrittenOnlyWithConsentAndLoadsTheChosenSlot) {
  player.stage("new-company");
  for (int slot = 0; slot < SaveLoad::kSlots; ++slot) ASSERT_TRUE(SaveLoad(player.company()).Save(slot));
  play_rounds(1);
  save_through("SAVE[1]");
  player.play("expect \"Gra zostanie nadpisana\"\ntap \"NIE\"\nabsent \"Marzec  2015\"\ntap SAVE[1]\ntap \"TAK\"");

  player.play("restart\ntap wczytaj_gre");
  EXPECT_THAT(caption_of("SAVE[1]"), HasSubstr("Marzec  2015"));
  // Slot 2 still holds the first month, which shows both that only slot 1 was overwritten and that
  // the chosen slot is the one loaded.
  player.play("tap SAVE[2]\nawait \"Data:     Luty     2015\"");
}

TEST_F(CompanyScreens, TroubleWithTheSaveFileIsToldToThePlayer) {
  player.stage("new-company");
  const auto file = SaveLoad(player.company()).path();
  std::ofstream(file) << "not a save";
  player.restart();
  player.expect("Nie udało się odczytać zapisanych gier.");
  EXPECT_THAT(player.layout_faults(), testing::IsEmpty());

  player.stage("new-company");
  // A plain file takes the place of the save folder, so nothing can be written below it. The
  // folder has to go first, as both share one name.
  std::filesystem::remove_all(file.parent_path());
  std::ofstream(file.parent_path()) << "a file where the folder should be";
  save_through("SAVE[0]");
  player.expect("Nie udało się zapisać gry");
  player.absent("Gra została zapisana");
}

// The picker read a sound file, which is damaged by the time that the player taps a slot.
TEST_F(CompanyScreens, DamageFoundWhileSavingIsToldBesideTheSavedSlot) {
  player.stage("new-company");
  save_through("SAVE[0]");
  player.play("expect \"Gra została zapisana\"\nescape\ntap SaveGame");
  std::ofstream(SaveLoad(player.company()).path()) << "not a save";
  player.tap("SAVE[1]");
  player.expect(
      "Gra została zapisana. Wcześniejszego pliku zapisanych gier nie udało się odczytać, więc zachowano go jako "
      "korvath_zdq11.gd.damaged.");
  // The damaged file could not supply the earlier game, so the new save is the only one and moves
  // up to row 0, although row 1 was tapped.
  EXPECT_THAT(caption_of("SAVE[0]"), HasSubstr("MULTIMEDIA GROUP"));
  EXPECT_THAT(caption_of("SAVE[1]"), HasSubstr("WOLNY SLOT"));
  EXPECT_THAT(player.layout_faults(), testing::IsEmpty());
}

TEST_F(CompanyScreens, From2050TheNextRoundButtonOnlyOpensTheFinalSummary) {
  player.stage("new-company");
  while (state().round < 419) next_round(player.company());
  player.company().requests = {};
  // Goes from round 419 to 420. Round 0 is January 2015, so 420 months, or 35 years, later it is
  // January 2050.
  play_rounds(1);
  player.expect("Data:     Styczeń     2050");
  EXPECT_EQ(caption_of("messages"), "188 rows");

  player.tap("click_new_round");
  player.expect("KAPITAŁ KOŃCOWY:  3,000,000 $");
  player.expect("WYDANYCH GIER:  0");
  // The tap opened the summary without starting another round.
  EXPECT_EQ(state().round, 420);
  player.play("tap \"NOWA GRA\"\nexpect \"KAMPANIA\"");
}

}  // namespace
}  // namespace company
