/*
 * Checks brands, licences and technology purchases by playing the company screens and comparing
 * money, lists and messages with the state. Some tests start a free game and earn their situation
 * step by step; others load a stage and set one value by hand to reach a rare case. Several open
 * cards on top of each other and close them again, since the view beneath must keep working. The
 * order of taps and escapes therefore matters throughout.
 */
#include <gmock/gmock.h>

#include "company_core/rules/research.h"
#include "played/played_company.h"

namespace company {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class BrandScreens : public PlayedCompany {
 protected:
  // From a list of games, through the first one's card to its awards and back.
  void look_at_awards() {
    player.tap("list[0]");
    // The awards are opened by raising their request flag directly, and the short wait lets the
    // screen act on it. The two escapes then close the awards first and the game's card second.
    player.company().requests.Awards_controller_initialize_in_game.create = true;
    player.wait(0.1);
    player.play("escape\nescape");
  }
};

TEST_F(BrandScreens, ALicensedGameIsPublishedAfterItsLicenceHasEnded) {
  start_free_game();
  player.play(R"play(
    tap "ZESPOŁY"
    tap "NOWY ZESPÓŁ"
    tap "ZAPISZ ZESPÓŁ"
    tap "LICENCJE"
    tap "Boxing"
    tap click_buy
    expect "Nie posiadasz technologi pozwalającej opracowywać gry tego typu."
    cannot "TAK"
    escape
  )play");
  // The first attempt was refused for lack of the technology. Level 1 in sports is all that
  // changes before the second one, which goes through.
  state().typeGame.at(kSports) = 1;
  player.play("tap click_buy\ndoubletap \"TAK\"");
  EXPECT_EQ(state().money, 500'000);
  EXPECT_EQ(state().my_brands.nth(0)->quality, 8);
  EXPECT_TRUE(was_told("Koniec licencji:  Luty  2017"));

  player.play(R"play(
    tap "MARKI"
    tap "Boxing"
    expect "WŁAŚCICIEL:        Alfa"
    cannot sprzedaj
    escape
    tap "PRODUKCJA"
    tap "NOWA GRA"
    tap "DALEJ"
    type title "Nokaut"
  )play");
  go_on(5);
  player.tap("click_internal_back");
  go_on(2);
  player.tap("create_game");
  const int cover = std::stoi(state().my_games.nth(0)->cover_background);
  EXPECT_TRUE(cover >= 700 && cover <= 714) << cover;

  // Pins the exact round: no notice after 22 rounds, a notice after the 23rd. The game is
  // published one round later, when the licence has 0 left.
  play_rounds(22);
  EXPECT_FALSE(was_told("Boxing:  Koniec licencji"));
  play_rounds(1);
  EXPECT_TRUE(was_told("Boxing:  Koniec licencji"));
  play_rounds(1);
  player.play(R"play(
    tap list[0]
    tap "WYDAJ GRĘ"
    tap "TAK"
    tap "LICENCJE"
    tap "Boxing"
    expect "DO WYGAŚNIĘCIA LICENCJI:     0"
    reach "Nokaut (PC)"
  )play");
}

TEST_F(BrandScreens, ATechnologyLevelSpeedsUpResearchAndAnItemIsBoughtOutright) {
  start_free_game();
  const auto item = state().technology.nth(7);
  player.play(R"play(
    tap technology_level_click
    absent "POZIOM 2"
    tap "POZIOM 1"
    expect "Koszt 500,000 $"
    tap "TAK"
    expect "Koszty stałe: 2,000 $"
    escape
    expect "STAN KONTA:  900,000  $"
    expect "KOSZTY STAŁE:  3,000  $"
    tap "BADANIA"
    tap click_next
    tap click_next
  )play");
  player.tap("\"" + item->name + "   (9 Miesięcy)\"");
  player.play("tap \"KUP\"\nexpect \"190,000\"\ntap \"TAK\"");
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({item->name, item->profit}));
  player.escape();
  player.expect("Ukończona technologia:   " + item->name);
  EXPECT_EQ(state().maks_quality, 95);
  EXPECT_EQ(state().technology_licz, 3);
  // The new level left 900,000, and the item takes 190,000 of it.
  EXPECT_EQ(state().money, 710'000);
}

TEST_F(BrandScreens, TwoItemsFinishedInOneRoundAreShownInTurn) {
  player.stage("new-company");
  const std::array items{state().technology.nth(7), state().technology.nth(10)};
  // Finished through the rule itself, so that both wait for the same round. The loop below expects
  // them in the order they were finished, each escape uncovering the next.
  for (const auto& item : items) technology_finish(state(), item->id);
  player.tap("click_new_round");
  for (const auto& item : items) {
    EXPECT_THAT(player.texts(), Contains(item->name));
    player.escape();
  }
  player.absent("BADANIA ZAKOŃCZONE");
}

TEST_F(BrandScreens, BeyondTheTopLevelEveryStepShowsAsBought) {
  player.stage("new-company");
  state().technology_level = 11;
  player.play("tap technology_level_click\nexpect \"Koszt: 80,000,000 $\"\ncannot \"POZIOM 9\"");
}

TEST_F(BrandScreens, CardsStackedOnABrandLeaveItsListsAndTheViewAsTheyWere) {
  player.stage("grown-company");
  player.play("tap \"MARKI\"\ntap list[0]");
  look_at_awards();
  player.tap("game_sort[1]");
  EXPECT_EQ(caption_of("BrandCard.list"), "3 rows");
  EXPECT_THAT(caption_of("list[0]"), HasSubstr("Żelazna Przystań II |"));

  player.escape();
  // Closing the card must hand the view back to the brand; the sort button tapped next has to
  // reorder the brand's list.
  EXPECT_EQ(state().t_view, "Brand");
  player.tap("license_sort[0]");
  EXPECT_THAT(caption_of("list[0]"), HasSubstr("Księżycowa Studnia"));
  EXPECT_THAT(caption_of("list[2]"), HasSubstr("Żelazna Przystań"));
}

TEST_F(BrandScreens, AFestivalStillNamesAWinnerWhoseBrandWasSold) {
  player.stage("grown-company");
  const auto title = state().my_brands.nth(0)->titles.front();
  // Makes a game of the first brand the winner before the brand is sold. The title is held in a
  // variable, so its name can still be compared after the sale.
  state().festival.nth(1)->year.at(1).awards.front()->id_game_win = title->id;
  // Worked out before the sale, because the brand may not be found at this position afterwards.
  const Money expected = state().money + state().my_brands.nth(0)->price();
  player.play("tap \"MARKI\"\ntap list[0]\ntap sprzedaj\ndoubletap \"TAK\"");
  EXPECT_EQ(state().money, expected);
  EXPECT_EQ(caption_of("Brands.list"), "2 rows");

  player.play(R"play(
    tap "WIADOMOŚCI"
    tap "FESTIWAL - Gamescom Awards  (2017)"
    tap "Pokaż festiwal"
  )play");
  EXPECT_THAT(player.texts(), Contains(title->name));
}

}  // namespace
}  // namespace company
