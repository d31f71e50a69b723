/*
 * Exercises the main menu's tabs, gates and panels in a scene that holds the menu and the label
 * overview. A test prepares state, presses a menu handler, and checks the open view, the panels
 * and the message left in game.requests. Work that the menu does per frame, such as refreshing
 * figures or answering request flags, needs a run() before it can be seen. take_message() empties
 * the waiting message, so one refusal is not mistaken for the next.
 */
#include <gmock/gmock.h>

#include <functional>

#include "label_main/rules/golden_time.h"
#include "label_main/screens/exit_menu.h"
#include "label_main/screens/production_view.h"
#include "main_screen_fixture.h"

namespace label {
namespace {

using MainScreen = MainScreenFixture;

// A refused press leaves the view as it was and posts a reason, while a successful one changes the
// view and posts nothing. Decade 0 opens the video views by level; in decade 1 STUDIO2 opens at
// level 1, yet the released videos ask for an album even at level 9. The level 2 gate on STUDIO3
// still holds in decade 2.
TEST_F(MainScreen, ViewsOpenByCampaignAndLevel) {
  struct Case {
    void (QV_MenuController::*press)();
    int decade;
    int level;
    std::string view;
    std::string message;
  };
  const std::string kVideos = "Music videos are available from level 3";
  const std::string kLevel2 = "Available from level 2.";
  for (const Case& each : std::vector<Case>{
           {&QV_MenuController::STUDIO2_BUTTON_SELECT, 0, 2, "Label", kVideos},
           {&QV_MenuController::STUDIO2_BUTTON_SELECT, 0, 3, "STUDIO2", ""},
           {&QV_MenuController::STUDIO2_BUTTON_SELECT, 1, 1, "STUDIO2", ""},
           {&QV_MenuController::STUDIO3_BUTTON_SELECT, 2, 1, "Label", kLevel2},
           {&QV_MenuController::STUDIO3_BUTTON_SELECT, 0, 2, "STUDIO3", ""},
           {&QV_MenuController::sprzedaz, 0, 1, "Label", kLevel2},
           {&QV_MenuController::sprzedaz, 1, 1, "Blibord", ""},
           {&QV_MenuController::wydane_video, 0, 2, "Label", kVideos},
           {&QV_MenuController::wydane_video, 0, 3, "WydaneVideo", ""},
           {&QV_MenuController::wydane_video, 1, 9, "Label", "You must have at least one album released"},
       }) {
    // Returning to the label view first makes a refusal visible as "Label" rather than as the view
    // that the previous row opened.
    menu.label();
    state.decade = each.decade;
    wytwornia.level = each.level;
    std::invoke(each.press, menu);
    EXPECT_EQ(state.t_view, each.view) << each.message;
    EXPECT_EQ(take_message(), each.message) << each.view;
  }
}

// The conditions are all unmet at the start and are cleared one by one, which fixes the order in
// which they are reported: level or album, then money, then a tour under way. In the 1990s
// campaign the album rule takes the place of the level rule.
TEST_F(MainScreen, TourGateReportsItsFirstFailure) {
  wytwornia.level = 3;
  wytwornia.cash = 500'000;
  state.Tour.use = true;
  EXPECT_EQ(tour_refusal(state), "Tours are available from level 4");
  state.decade = kCampaign1990s;
  EXPECT_EQ(tour_refusal(state), "You must have at least one album released");
  // The album rule goes by copies sold, so one copy satisfies it without adding an album.
  wytwornia.sprzedanych = 1;
  EXPECT_EQ(tour_refusal(state), " You do not have enough money.");
  // Exactly 500,000 was refused just above, so cash must exceed that amount.
  wytwornia.cash = 500'001;
  EXPECT_EQ(tour_refusal(state), "Your artists are currently on tour");

  state.Tour.use = false;
  menu.CreateTour();
  EXPECT_TRUE(panels.NewTourObj.shown());
  EXPECT_TRUE(game.requests.NewTour.create);
}

TEST_F(MainScreen, ChartsWaitAYearInOlderCampaignsAndRefuseAnEmptyWorld) {
  state.decade = kCampaign2000s;
  state.tura = 12;
  menu.ShowBoxOffice();
  EXPECT_EQ(take_message(), "Available from round 13");

  state.tura = 13;
  menu.ShowBoxOffice();
  EXPECT_TRUE(panels.BoxOfficeObject.shown());
  EXPECT_TRUE(game.requests.TutorialManager.BoxOfficeExit);
  // The label's shine is hidden while the charts are open, and leaving them must bring it back.
  EXPECT_FALSE(panels.ShineLabel.shown());
  menu.ExitBoxOffice();
  EXPECT_TRUE(panels.ShineLabel.shown());

  // Without artists the charts cannot be filled, so the menu explains this and leaves the panel
  // closed instead of opening it empty.
  state.ARTIST.clear();
  menu.ShowBoxOffice();
  EXPECT_FALSE(panels.BoxOfficeObject.shown());
  EXPECT_THAT(take_message(), testing::StartsWith("An unknown problem"));
}

// A frame writes the texts first and clamps afterwards. Reputation 105 is therefore shown once and
// reads 99 in the next frame, while popularity 9 has already been raised to 10 when the first
// frame ends.
TEST_F(MainScreen, FiguresShowOnceBeforeTheyAreClamped) {
  wytwornia.rep = 105;
  wytwornia.popularity = 9;
  // Three billion copies do not fit a signed 32-bit integer, so formatting must not pass through
  // one.
  wytwornia.sprzedanych = 3e9F;
  run(0);
  EXPECT_EQ(text(menu, "wytwornia_rep"), "REPUTATION: 105");
  EXPECT_EQ(text(menu, "wytwornia_sprzedanych"), "3000M");
  EXPECT_EQ(wytwornia.popularity, 10);

  wytwornia.sprzedanych = 2.5F;
  wytwornia.cash = 399'999;
  run(0);
  EXPECT_EQ(text(menu, "wytwornia_rep"), "REPUTATION: 99");
  EXPECT_EQ(text(menu, "wytwornia_sprzedanych"), "2");
  EXPECT_EQ(text(menu, "cash"), "400K $");
}

TEST_F(MainScreen, GoldenTimeStartsOnceAndColoursTheOpenTab) {
  menu.artysci();
  panels.RoundText.set("ROUND: 1");
  // Ten points are below the threshold, so this frame starts nothing; the 50 set next do. The
  // countdown of 8 is appended to the round text, and the yellow goes to the open artist tab but
  // not to the label's.
  wytwornia.GoldTimeCurrent = 10;
  run(0);
  wytwornia.GoldTimeCurrent = 50;
  run(0);

  EXPECT_EQ(panels.RoundText.get(), "ROUND: 1     (8)");
  EXPECT_EQ(wytwornia.GoldTimeMax, 20);
  EXPECT_EQ(panels.Button_Artist.widget_state().color, engine::kYellow);
  EXPECT_NE(panels.Button_Wytwornia.widget_state().color, engine::kYellow);
}

TEST_F(MainScreen, ReleasedViewsOrderAlbumsAndNumberVideos) {
  const PlytaPtr older = add_album();
  const PlytaPtr newer = add_album();
  wytwornia.level = 3;
  wytwornia.Video = {placeholder_video(game), placeholder_video(game)};
  // Emptying the requests ensures that the flags checked below come from opening the album view.
  game.requests.SprzedazController = {};

  menu.wydane_plyty();
  EXPECT_THAT(state.PLYTY_MOJE_WYDANE.snapshot(), testing::ElementsAre(newer, older));
  EXPECT_TRUE(game.requests.SprzedazController.create_mojeplyty);
  EXPECT_FALSE(game.requests.SprzedazController.destroy);

  menu.wydane_video();
  // Opening the video view gives a video its position in the list as id, so the second of two
  // placeholders becomes 1. It also closes the album panel that was open before.
  EXPECT_EQ(wytwornia.Video[1]->id, 1);
  EXPECT_FALSE(panels.MenuRight_Sprzedaz_WydanePlyty.visible());
  EXPECT_TRUE(panels.panel_mojevideo.visible());
}

TEST_F(MainScreen, SignedListIsRebuiltAfterAReleaseAndGoesWithItsTab) {
  const ArtistPtr kept = sign_artist();
  const ArtistPtr released = sign_artist();
  menu.artysci();
  menu.Artysci_Podpisani();
  EXPECT_EQ(state.ARTIST_TEMP.size(), 2);

  // Changing the artist's label alone does not touch the list; the refresh flag makes the next
  // frame rebuild it. One guest afterwards means that the new list replaced the old one and was
  // not stacked on it.
  released->wytwornia_id = kFree;
  game.requests.QV_MenuController.podpisani_refresh = true;
  run(0);
  EXPECT_THAT(state.ARTIST_TEMP.snapshot(), testing::ElementsAre(kept));
  EXPECT_EQ(panels.signed_artists.guests().size(), 1);

  kept->selected = true;
  // Leaving the tab also clears the artist's selection, which would otherwise outlive the list it
  // was made in.
  menu.label();
  EXPECT_TRUE(panels.signed_artists.guests().empty());
  EXPECT_FALSE(kept->selected);
}

TEST_F(MainScreen, AlbumBarCountsStagesOrPercent) {
  state.plyta = add_album(0);
  state.PlytaInProductionUse = true;
  state.plyta->stan = 4;
  state.plyta->stan_procent = 60;
  // The reference is taken once and stays bound to the same widget, so it shows what later
  // openings write.
  const engine::WidgetState& bar = member(*scene.find<ProductionView>(), "PlytaSlider").widget_state();

  // The bar shows percent, 60 of 100, at level 3 with no preorder tier (-1). With a tier chosen,
  // or at level 2, it counts stages, 4 of 6.
  for (const auto& [level, tier, value, maximum] : {std::array{2, 1, 4, 6}, {3, -1, 60, 100}, {3, 2, 4, 6}}) {
    wytwornia.level = level;
    state.plyta->PreorderSelect = tier;
    menu.sprzedaz_realizacja_plyt();
    EXPECT_EQ(bar.value, value);
    EXPECT_EQ(bar.maximum, maximum);
  }
}

TEST_F(MainScreen, SidePanelStaysClosedWhileTheTutorialHoldsIt) {
  game.requests.TutoManager.CeoOpen = true;
  run(0.5);
  EXPECT_TRUE(panels.side_panel.is_open());
  EXPECT_TRUE(game.requests.CeoManager.ScoreRenew);

  game.requests.TutoManager.CeoClose = true;
  run(0.5);
  // After the tutorial's close request the player's button has no effect, even with a full second
  // for the panel to slide.
  press(menu, "open_side_panel");
  run(1);
  EXPECT_FALSE(panels.side_panel.is_open());
}

TEST_F(MainScreen, ExitPanelOpensTheSavePanelOnceAtATime) {
  const ExitMenu& exit = *scene.find<ExitMenu>();
  // A load request is left pending to show that opening the save panel withdraws it. The save
  // button stays disabled until ExitSavePanel, which prevents a second panel on top of the first.
  game.requests.SaveLoadSystem.load = true;
  press(menu, "ExitPanelOn");
  press(exit, "ExitPanelSave");
  EXPECT_FALSE(member(exit, "zapisz").widget_state().interactable);
  EXPECT_FALSE(game.requests.SaveLoadSystem.load);
  EXPECT_EQ(game.preferences().get("LastGame"), 1);

  panels.menu.ExitSavePanel();
  EXPECT_TRUE(member(exit, "zapisz").widget_state().interactable);
  EXPECT_FALSE(panels.savepanel.shown());
}

TEST_F(MainScreen, ManagementSpecialistShortensTheWaitAndLengthensGoldenTime) {
  // Without a specialist the threshold is 20 and golden time lasts 8 months, as the golden time
  // test above shows. Level 1 lowers the threshold to 18 but adds no months, levels 2 and 3 add a
  // month apiece, level 4 lowers it to 14, and level 5 brings 12 months.
  for (const auto& [level, threshold, months] :
       {std::array{1, 18, 8}, {2, 18, 9}, {3, 18, 10}, {4, 14, 10}, {5, 14, 12}}) {
    Wytwornia label;
    label.employee[0] = Employeer(kManagementSpecialist);
    label.employee[0].level = level;
    start_golden_time(label);
    EXPECT_EQ(label.GoldTimeMax, threshold);
    EXPECT_EQ(label.GoldenTimeLeft, months);
  }
}

}  // namespace
}  // namespace label
