/*
 * Plays a game project through the company screens, from the wizard to its release or deletion,
 * and checks the texts shown against the state behind them. The fixture supplies the player, the
 * state and helpers such as go_on and play_rounds. Scripts act as the player would, while handles
 * taken from the state's tables let a test follow one game across several screens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>

#include "frontend/game_window.h"
#include "frontend/item_search.h"
#include "played/played_company.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

using ProjectScreens = PlayedCompany;

TEST_F(ProjectScreens, TheFirstGameGoesFromTheWizardToTheShops) {
  start_free_game();
  player.play(R"play(
    tap "PRODUKCJA"
    tap "NOWA GRA"
    expect "Brak wolnego zespołu"
    escape
    tap "ZESPOŁY"
    tap "NOWY ZESPÓŁ"
    type team_name "Rdzeń"
    tap "ZAPISZ ZESPÓŁ"
    tap "PRODUKCJA"
    tap "NOWA GRA"
    expect "Brak marki"
    escape
    tap "MARKI"
    tap "NOWA MARKA"
    type brand_name "Orion"
    tap next
    tap next
    tap next
    expect "GRA ZRĘCZNOŚCIOWA"
    tap "STWÓRZ MARKĘ"
    tap "PRODUKCJA"
    tap "NOWA GRA"
  )play");
  go_on(8);
  // The delimiter "play" is needed because the script holds )" itself, in "N/A (PC)", which would
  // end a plain raw string.
  player.play(R"play(
    expect "Szacowany koszt produkcji : 37,000"
    expect "Wydatki na reklamę : 21,000"
    expect "Planowana data ukończenia : Sierpień  2015"
    doubletap "STWÓRZ GRĘ"
    expect "N/A (PC)"
  )play");
  // This is 26,000 below the 1,400,000 of a new free game, so the estimated 37,000 for production
  // is not taken in full at the start.
  EXPECT_EQ(state().money, 1'374'000);
  EXPECT_TRUE(was_told("Beta testy rozpoczną się: Marzec  2015"));

  // Taken before the release, this handle still reaches the same game once it has left the list of
  // projects.
  const auto title = state().my_games.nth(0);
  play_rounds(6);
  EXPECT_EQ(title->quality, 12);
  player.play(R"play(
    expect "12,000 $"
    tap list[0]
    tap "WYDAJ GRĘ"
    expect "Koszt wydania gry:  50,000 $"
    doubletap "TAK"
    absent "N/A (PC)"
    tap "WYDANE GRY"
    tap list[0]
    tap "ZMIEŃ CENĘ"
    expect "Normalna"
  )play");
  EXPECT_EQ(title->potential_sold, 56);
  // The 12,000 shown before the release plus its 50,000 make 62,000; a second charge by the double
  // tap would show here.
  EXPECT_EQ(title->production_costs, 62'000);
  EXPECT_TRUE(state().my_teams.nth(0)->free);
  EXPECT_TRUE(was_told("(gra zręcznościowa)"));

  // The price is a signed step away from "Normalna", so going down makes it negative.
  player.play("tap click_back_price\ntap click_back_price\ntap click_back_price\ntap click_yes_select_price");
  EXPECT_EQ(title->price, -100);
}

TEST_F(ProjectScreens, TheProjectGetsWhatWasChosenInTheWizard) {
  player.stage("grown-company");
  player.play("tap \"PRODUKCJA\"\ntap \"NOWA GRA\"\ntap brands[1]");
  go_on(3);
  player.play(R"play(
    tap "PC"
    tap "PS4"
    expect "Brak technologi"
    escape
    tap "MOBILE"
    tap "PS3"
    tap "MOBILE"
  )play");
  go_on(2);
  player.tap("click_internal_back");
  go_on(1);
  player.play("tap click_internal_back\nexpect \"24 miesiące\"");
  go_on(1);
  player.play("tap agencies[1]\nslide spend 10000");
  go_on(1);
  player.tap("create_game");

  const Game& project = *state().my_games.nth(3);
  EXPECT_EQ(project.brand_id, state().my_brands.nth_id(1));
  EXPECT_EQ(project.type_game, 11);
  // MOBILE was tapped twice and is out again, and PS4 was refused. The order is not that of the
  // taps: PC came first, yet PS3 leads. Zeros fill the free slots.
  EXPECT_THAT(project.platforms_array, ElementsAre(kPs3, kPc, 0, 0, 0, 0));
  EXPECT_EQ(project.team_id, state().my_teams.nth_id(3));
  EXPECT_EQ(project.pegi, 5);
  EXPECT_EQ(project.time_to_publish, 24);
  EXPECT_EQ(project.marketing_cost, 50'000);
  EXPECT_EQ(project.reklama_choice, 3);
}

TEST_F(ProjectScreens, DeletingFromTheInboxFreesTheTeamAndStaysInTheInbox) {
  player.stage("grown-company");
  const auto project = state().my_games.nth(0);
  // The popup finds its project through temp, so the id must be in place before the wait that
  // answers the request.
  state().temp = project->id;
  player.company().requests.GameInfoPublish_Controller.create_popup_variable = true;
  player.wait(0.1);
  player.play("tap click_delete\ntap \"NIE\"");
  EXPECT_TRUE(state().my_games.contains(project->id));

  player.play("tap click_delete\ntap \"TAK\"");
  EXPECT_FALSE(state().my_games.contains(project->id));
  // The project has left the table, but the test's own handle still gives its team.
  EXPECT_TRUE(state().teams.at(project->team_id)->free);
  EXPECT_EQ(state().t_view, "Message");
  EXPECT_TRUE(player.can_tap("messages[0]"));
}

}  // namespace
}  // namespace company

namespace company {
namespace {

// A sort moves the games between the rows that show, and brings the list back to its top as a reopened list would.
TEST_F(ProjectScreens, ASortOfTheReleasesKeepsTheirRowsAndShowsTheListFromItsTop) {
  player.stage("grown-company");
  player.tap("\"WYDANE GRY\"");
  const auto rows = [this] {
    // A QPointer turns null when its item is destroyed, which is how the last check tells kept
    // rows from rebuilt ones.
    std::vector<QPointer<QQuickItem>> boxes;
    for (QQuickItem* item : frontend::drawn_items(*player.window().contentItem())) {
      if (item->property("isBox").toBool()) boxes.emplace_back(item);
    }
    return boxes;
  };
  const auto before = rows();
  ASSERT_FALSE(before.empty());
  player.reach("PublishedGames.list[6]");

  const std::string top = state().my_games_publish.nth(0)->name;
  player.tap("game_sort[1]");
  const GameList sorted = state().my_games_publish.snapshot();
  // If the sort left the same game on top, the checks below would prove nothing.
  ASSERT_NE(sorted.front()->name, top);
  EXPECT_THAT(caption_of("PublishedGames.list[0]"), StartsWith(sorted.at(0)->name + " |"));
  EXPECT_THAT(caption_of("PublishedGames.list[1]"), StartsWith(sorted.at(1)->name + " |"));
  // Row 6 was in view before the sort; that it is no longer drawn shows the list back at its top.
  EXPECT_EQ(caption_of("PublishedGames.list[6]"), "no such control");
  EXPECT_TRUE(std::ranges::none_of(before, [](const QPointer<QQuickItem>& row) { return row.isNull(); }));
}

}  // namespace
}  // namespace company
