/*
 * Drives the overview's video channel, worldwide dialog and level card through the built scene.
 * Tests set figures in wytwornia and state, call a controller's handler, and read back what the
 * widgets show along with what the game state holds. Handlers act at once, but counters, pop-ups
 * and card rows may need frames, which run() supplies.
 */
#include "label_main/screens/branches.h"
#include "label_main/screens/label_card.h"
#include "label_main/screens/video_channel.h"
#include "main_screen_fixture.h"

namespace label {
namespace {

// The base constructor has built the main screen and run a frame before this member is set, so the
// channel can already be found in the scene.
class LabelOverview : public MainScreenFixture {
 protected:
  VideoChannel& channel = *scene.find<VideoChannel>();
};

TEST_F(LabelOverview, PromotionGainsAHundredStepsAndCompletesASubscriberGoal) {
  wytwornia.level = 3;
  wytwornia.cash = 5'000;
  wytwornia.zadanie.type = 13;
  wytwornia.zadanie.time = 1;
  // The goal equals the whole gain, 10,600 plus the scripted 2,000, so it can complete only with
  // the last step and not part of the way.
  wytwornia.zadanie.ilosc = 12'600;
  state.yt_subs = 0;
  random.script({2'000});

  channel.ytpanel_on();
  EXPECT_EQ(text(channel, "yt_cost_promote"), "COST: $6,000");
  channel.yt_promote_button();
  // The second press must not charge again: 5,000 less one price of 6,000 leaves -1,000, which
  // also shows that promotion may be bought on credit.
  channel.yt_promote_button();
  channel.Booster();
  run(8.1);
  EXPECT_FALSE(wytwornia.zadanie.completed);
  run(1);

  EXPECT_EQ(wytwornia.cash, -1'000);
  EXPECT_EQ(state.yt_subs, 10'600 + 2'000);
  EXPECT_EQ(text(channel, "yt_subs"), "SUBSCRICTION: \n12.6K");
  EXPECT_FALSE(member(channel, "yt_promote").widget_state().interactable);
  EXPECT_TRUE(wytwornia.zadanie.completed);
  EXPECT_EQ(panels.topmost.guests().size(), 1);
  run(2.1);
  EXPECT_TRUE(panels.topmost.guests().empty());
}

// The dialog is built as it shows, so its rows are written by then and are not laid out a second time.
TEST_F(LabelOverview, WorldwideShowsWithItsRowsWritten) {
  auto& worldwide = scene.add<WorldWideMenu>(panels.worldwide, game, panels);
  wytwornia.name = "Tidewater";
  wytwornia.world[kAsia].active = true;
  wytwornia.world[kAsia].city = "Osaka";
  wytwornia.world[kEurope].active = false;

  // No frame runs between opening and the checks, so the rows must be filled by the opening
  // itself, and after the names above are set.
  panels.open_worldwide();
  EXPECT_TRUE(panels.worldwide.shown());
  EXPECT_EQ(worldwide.rows[kAsia].name.get(), "Tidewater \nASIA");
  EXPECT_EQ(worldwide.rows[kAsia].city.get(), "Osaka");
  EXPECT_TRUE(worldwide.rows[kAsia].shown());
  EXPECT_FALSE(worldwide.rows[kEurope].shown());
}

TEST_F(LabelOverview, PayoutIsTaxableAndDoesNotWrap) {
  wytwornia.cash = 1'500'000'000;
  state.yt_cash = 2'000'000'000;
  channel.cash_withdraw();
  EXPECT_EQ(text(channel, "CashPlusText"), "+$2B");
  // The sum passes 2,147,483,647, the largest signed 32-bit value, so cash needs a wider type. The
  // payout also counts as income for both the year's tax and the round.
  EXPECT_EQ(wytwornia.cash, 3'500'000'000);
  EXPECT_EQ(game.month.income, 2'000'000'000);
  EXPECT_EQ(game.month.IncomeInRound, 2'000'000'000);
  EXPECT_EQ(state.yt_cash, 0);
}

TEST_F(LabelOverview, CardTicksTasksFromTheCurrentFigures) {
  wytwornia.name = "X";
  wytwornia.sprzedanych = 2'000'000;
  wytwornia.rep = 24;
  wytwornia.world[kEurope].star = 5;
  // Reaching a target exactly is enough, as 2,000,000 copies and Europe's level 5 show, while
  // reputation 24 misses 25. The empty third entry hides its row without moving the fourth one up.
  state.TaskLevels = {TaskLevel(kTaskCopiesSold, 2'000'000), {kTaskReputation, 25}, {}, {kTaskEurope, 5}};
  overview.show_level_studio();
  run(0);

  const LabelInfo& card = *scene.find<LabelInfo>();
  const engine::Widget& rows = member(card, "Task");
  // Puts a row's text and its icon name in one string, so a single comparison covers both.
  const auto row = [&](std::string_view index) {
    return text(member(rows, index), "TaskText") + " " + member(member(rows, index), "TaskImage").widget_state().sprite;
  };
  EXPECT_EQ(row("0"), "SELL: 2M copies icons/yes");
  EXPECT_EQ(row("1"), "REPUTATION: 25 icons/no");
  EXPECT_FALSE(member(rows, "2").shown());
  EXPECT_EQ(row("3"), "X EUROPE \n(Level 5) icons/yes");

  // Level 10 has no further tasks, so the rows give way to the completed notice whatever
  // TaskLevels still holds.
  wytwornia.level = 10;
  overview.show_level_studio();
  run(0);
  EXPECT_FALSE(member(rows, "0").shown());
  EXPECT_TRUE(member(card, "CompletedAll").shown());
}

}  // namespace
}  // namespace label
