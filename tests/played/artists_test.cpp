/*
 * Plays the label's work with performers, the studio and tours on the real screens, and compares
 * what is shown with the game state. The fixture gives each of its tests a fresh player with
 * direct access to state and cash, so a test can set a value by hand, tap through a screen and
 * read the result. Ending a month leaves its popups open for the test to read; they must be closed
 * before the next month can be started. The last test builds its own player, because it needs a
 * smaller window.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>

#include <functional>
#include <string>

#include "driver/player.h"
#include "frontend/game_window.h"
#include "frontend/item_search.h"
#include "label_core/rules/saves.h"

namespace label {
namespace {

class ArtistsPlayed : public testing::Test {
 protected:
  // Looked up through the player on each call and returned by reference, so it follows a restart
  // and lets tests change the running game.
  QV_GameManager& state() { return player.label().state; }
  Money& cash() { return state().wytwornia.cash; }

  void end_month() {
    player.tap("NewRoundAction");
    player.wait(5);
  }

  void close_popups() {
    // Stops as soon as NewRoundAction can be tapped, so no escape is wasted on the main screen.
    // The limit of six keeps a popup that will not close from hanging the test.
    for (int attempt = 0; attempt < 6 && !player.can_tap("NewRoundAction"); ++attempt) {
      player.escape();
      player.wait(1.5);
    }
  }

  driver::Player player;
};

TEST_F(ArtistsPlayed, APerformerIsSignedAndReleased) {
  player.stage("rich-beginner");
  state().ceo.negotiate = 5;
  player.play(R"(
    tap "ARTISTS"
    tap "RAP"
    expect "$48,000"
    cannot "NEGOTIATE"
    tap instiateA[0]
    tap "NEGOTIATE"
    wait 1.2
    expect "$33,600"
    expect "70%"
    slide procent_slider 48000
    expect "100%"
    doubletap "SUBMIT OFFER"
    wait 0.6
    tap "OK"
  )");
  const ArtistPtr artist = state().ARTIST.at(state().ID);
  EXPECT_EQ(state().Messages.size(), 1);
  // Submitting the offer takes no money yet. The 48,000 are paid with the running costs when the
  // month ends.
  EXPECT_EQ(cash(), 10'000'000);

  const Money running_costs = state().CostCount();
  end_month();
  player.expect(artist->name + ": Accept your offer of cooperation!");
  EXPECT_EQ(cash(), 10'000'000 - 48'000 - running_costs);
  close_popups();

  player.tap("\"SIGNED\"");
  player.expect("ALBUMS: \n\n1");
  player.tap("list[0]");
  player.tap("\"RELEASE\"");
  player.absent(artist->name);
  player.tap("\"PERFORMERS\"");
  player.tap("\"RAP\"");
  player.expect(artist->name);
}

TEST_F(ArtistsPlayed, TheStudioIsEquippedImprovedAndConverted) {
  player.stage("rich-beginner");
  const Studio& studio = *state().studio_1;
  player.play(R"(
    tap "STUDIO"
    tap daw_on
    tap DAW_CLICK[3]
    tap "BUY"
    wait 2
  )");
  EXPECT_EQ(cash(), 9'994'000);
  EXPECT_EQ(studio.DAW_STAR, 6);

  player.play(R"(
    tap MIKSER_ON
    cannot "ACCEPT"
    tap list[12]
    tap "ACCEPT"
    tap show_director
    cannot "ACCEPT"
    tap list[10]
    tap "ACCEPT"
  )");
  player.expect(state().Miksery.nth(12)->name);
  const EngineerPtr engineer = studio.realizator;
  ASSERT_NE(engineer, nullptr);
  player.expect(engineer->name);
  // Copied as a number, because engineer points to the live record that the improvement raises.
  const int skill = engineer->skill;

  player.play(R"script(
    tap studio1_open
    wait 0.6
    expect "No change"
    tap "IMPROVE($6,000,000)"
    wait 2
  )script");
  EXPECT_EQ(studio.quality_for(kRap), 4);
  EXPECT_EQ(engineer->skill, skill + 1);

  player.play(R"(
    tap "METAL"
    expect "Cost: 200,000 $"
    tap "ACCEPT"
    wait 2
    expect "Nobody at the desk"
    tap show_director
  )");
  // Conversion does more than change the type: the mixer drops to one star, the desk is left empty
  // and the engineers on offer are now metal ones.
  EXPECT_EQ(studio.typ, kMetal);
  EXPECT_EQ(studio.mikser->star, 1);
  player.expect(state().Realizatorzy_temp.nth(0)->name);
  EXPECT_EQ(state().Realizatorzy_temp.nth(0)->job, kMetal);
}

TEST_F(ArtistsPlayed, TheCashLineAfterAPurchaseFollowsTheCash) {
  player.stage("rich-beginner");
  player.play(R"(
    tap "STUDIO"
    tap MIKSER_ON
    tap list[12]
    tap "ACCEPT"
  )");
  const auto shown = [&] { return player.label().numbers.money_conversion(cash(), common::kShortAAbove1M) + " $"; };
  player.expect("CASH LEFT");
  player.expect(shown());
  cash() = 7'430'000;  // as the month's costs and other screens change it
  // No tap happens in between, so the line has to pick up the new cash by itself.
  player.wait(0.1);
  player.expect("7.43M $");
  player.tap("InfoCashOFF");
  player.absent("CASH LEFT");
}

TEST_F(ArtistsPlayed, ATourIsPlannedSavedAndPlayedToItsEnd) {
  player.stage("tour-ready");
  player.play(R"(
    tap "SALES"
    tap "NEW TOUR"
    wait 0.5
    tap "NEXT"
    wait 0.5
    expect "1M"
    tap "NEXT"
    tap next_track
    tap "NEXT"
    wait 2
    expect "Night Shift Records EUROPE"
    expect "ROUND: 21"
    expect "ROUND: 28"
    doubletap "START TOUR"
    wait 2
    tap TourCheck
    wait 0.5
    expect "ROUND: 28"
  )");
  EXPECT_EQ(cash(), 1'000'000);
  EXPECT_EQ(state().Tour.star, 4);

  ASSERT_TRUE(save(player.label(), 0));
  // The months below run on the loaded game, so the tour's schedule and income have to come
  // through the save. The main scene is loaded after the state, ready for the taps that follow.
  player.restart();
  ASSERT_TRUE(WCZYTAJ(player.label(), 0));
  player.program().scenes.load("MainScene");
  player.wait(0.5);

  for (int month = 20; month <= 29; ++month) {
    close_popups();
    const Money before = state().Tour.income;
    const int level = state().wytwornia.level;  // the label may grow while it tours
    end_month();
    const Money paid = state().Tour.income - before;
    // Months 20 and 21 must pay nothing, and 22 to 29 must each pay within a range that grows with
    // the level. At level 2 that is from 70,000 up to, but not including, 420,000.
    EXPECT_TRUE(month < 22 ? paid == 0 : paid >= level * 35'000 && paid < level * 210'000) << month << ": " << paid;
  }
  // Escape is pressed only if the message panel is there; otherwise it could close the tour
  // summary that is checked next.
  if (player.can_tap("MessagePanelOFF")) player.escape();
  player.wait(1.5);
  player.expect("TOUR SUMMARY");
  close_popups();

  const ArtistPtr performer = state().ARTIST.at(state().Tour.plyta->wykonawca->id);
  EXPECT_FALSE(performer->avaible_newcd);
  end_month();
  EXPECT_TRUE(performer->avaible_newcd);
  EXPECT_EQ(state().wytwornia.ScoreTours, 4);
}

// The planner's later pages are built as the player reaches them, not all with the first.
TEST_F(ArtistsPlayed, TheTourPlannerBuildsEachPageAsThePlayerReachesIt) {
  // Counts items by the class name that QML gives them, which starts with the component's name
  // followed by _QML. It walks all child items and not just the drawn ones, so a page that was
  // built but is hidden counts too.
  const auto built = [this](const std::string& page) {
    int count = 0;
    std::function<void(QQuickItem&)> look = [&](QQuickItem& item) {
      count += std::string(item.metaObject()->className()).starts_with(page + "_QML") ? 1 : 0;
      for (QQuickItem* child : item.childItems()) look(*child);
    };
    look(*player.window().contentItem());
    return count;
  };
  player.stage("tour-ready");
  player.play(R"(
    tap "SALES"
    tap "NEW TOUR"
    wait 0.5
  )");
  EXPECT_EQ(built("TourAlbumPage"), 1);
  for (const char* later : {"TourBudgetPage", "TourRegionPage", "TourConcertPage"}) EXPECT_EQ(built(later), 0) << later;
  player.tap("\"NEXT\"");
  player.wait(0.5);
  EXPECT_EQ(built("TourBudgetPage"), 1);
  EXPECT_EQ(built("TourRegionPage"), 0);
}

// A label founded on a small screen caps the texts of some rows; the canvas is scaled down there already, so the
// cap must not also shrink them to the smallest size.
TEST(SmallScreenPlayed, TheStudioListsKeepTheirNamesReadable) {
  app::Options options;
  options.width = 800;
  options.height = 480;
  driver::Player player(options);
  player.stage("rich-beginner");
  // Makes sure that the small window really gave a small height; on a larger one the test would
  // prove nothing.
  ASSERT_LT(player.label().state.wytwornia.height, 200);
  player.play(R"(
    tap "STUDIO"
    wait 0.5
    tap MIKSER_ON
  )");

  const QString name = QString::fromStdString(player.label().state.Miksery.get_nth(0)->name);
  // Stays 0 if the name is not drawn at all, so a missing row fails the check as well.
  int size = 0;
  for (const QQuickItem* item : frontend::drawn_items(*player.window().contentItem()))
    if (item->property("text").toString() == name) size = item->property("font").value<QFont>().pixelSize();
  EXPECT_GT(size, 20) << name.toStdString();
}

}  // namespace
}  // namespace label
