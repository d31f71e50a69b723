/*
 * Checks research from start to effect: the monthly countdown, finished items, gifts, purchases
 * and what each kind of item changes. An item under research is named by technology_actual_id and
 * leaves the table when it is finished or bought, at which point its effect is applied to the
 * shared state. Some tests go through whole rounds or purchases, while finish() applies an effect
 * directly to reach the levels and bounds quickly.
 */
#include "company_core/rules/research.h"

#include <gmock/gmock.h>

#include "company_core/rules/research_effects.h"
#include "company_core/screens/research_progress.h"
#include "engine/controller.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class Research : public support::CompanyFixture {
 protected:
  void finish(int effect, int times) {
    // The item is made up on the spot with nothing but its effect number, so the catalogue isn't
    // touched.
    for (int done = 0; done < times; ++done) dzialanie(game, {.dzialanie = effect});
  }
};

TEST_F(Research, CountsDownMonthByMonthAndThenTakesEffect) {
  const auto item = state.technology.nth(14);
  state.technology_actual_id = item->id;
  play_rounds();
  EXPECT_THAT(research_line(state).text, EndsWith("   (7 Miesięcy)"));
  EXPECT_FLOAT_EQ(state.technology_fill_amount, 0.75F);
  // The item takes eight months: 7 are left after the first round, and after seven rounds the
  // ceiling is still 90. The eighth round raises it.
  play_rounds(6);
  EXPECT_EQ(state.maks_quality, 90);

  play_rounds();
  EXPECT_EQ(state.maks_quality, 93);
  EXPECT_EQ(state.technology_actual_id, 0);
  EXPECT_FALSE(state.technology.contains(item->id));
  EXPECT_TRUE(game.requests.technology_finish_initialize.create);
}

TEST_F(Research, TheBarIsEmptyWhileNothingIsResearched) {
  // Declared before the line that points to it, so it is destroyed after it.
  engine::Controller host;
  ResearchProgress line{&host, "research"};
  const auto item = state.technology.nth(14);
  state.technology_actual_id = item->id;
  play_rounds();
  line.set_technology(state);
  EXPECT_FLOAT_EQ(line.technology_progress.get(), 0.75F);

  // Bought while it runs: the round's fill stays behind in the state.
  buy_technology(game, item->id);
  line.set_technology(state);
  EXPECT_EQ(line.technology_progress.get(), 0);
  EXPECT_EQ(line.technology_name_panel.get(), "Brak opracowywanych technologi");

  // A file may name a research that its table lacks, beside a fill.
  state.technology_actual_id = item->id;
  // The purchase took the item out of the table, so its id now finds nothing. The bar must follow
  // that lookup and not the stored fill.
  state.technology_fill_amount = 0.5F;
  line.set_technology(state);
  EXPECT_EQ(line.technology_progress.get(), 0);
}

TEST_F(Research, TwoItemsFinishedInOneRoundBothTakeEffect) {
  // Both are fetched first, because finishing an item removes it and shifts the positions behind
  // it.
  const auto mobile = state.technology.nth(47);
  const auto sports = state.technology.nth(148);
  state.technology_level = 30;
  state.technology_actual_id = sports->id;
  technology_finish(state, mobile->id);
  play_rounds(2);

  EXPECT_TRUE(state.android);
  EXPECT_EQ(state.typeGame[kSports], 1);
  EXPECT_THAT(game.requests.technology_finish_initialize.queue, ElementsAre(mobile, sports));
  EXPECT_EQ(messages_of(kResearchMessage).size(), 2);
}

TEST_F(Research, AGiftIsNeverTheItemUnderResearch) {
  state.technology_actual_id = state.technology.nth_id(0);
  // The first gift lands on item 0, which is under research, and returns false without trying
  // another. The second lands on a different item.
  random.script({0, 0, 0, 1});
  EXPECT_FALSE(grant_random_technology(game));
  EXPECT_TRUE(grant_random_technology(game));
  EXPECT_TRUE(state.technology.contains(state.technology_actual_id));
}

TEST_F(Research, APurchaseIsPaidBookedAndAppliedAtOnce) {
  buy_technology(game, state.technology.nth_id(7));
  EXPECT_EQ(state.money, 1'210'000);
  // The price has already left the money. This entry only carries it into the accounts, as a round
  // doesn't charge other costs.
  EXPECT_EQ(state.other_cost, 190'000);
  EXPECT_EQ(state.maks_quality, 95);
  EXPECT_TRUE(game.requests.Message_Controller.renew);
}

TEST_F(Research, OnlyTeamSpeedItemsOpenDirectorsSeatsAndManagementNeverLevelsTheCompany) {
  // The bonuses are stored on the team, so it must exist before the items are finished.
  const auto team = add_team();
  state.company_level = 3;
  finish(3, 4);
  EXPECT_EQ(state.finance_level, 2);
  EXPECT_EQ(state.maks_director, 0);
  // No seat was open before this call, so all four come from these twenty items.
  finish(2, 20);
  EXPECT_EQ(state.maks_director, 4);
  EXPECT_EQ(team->skill_add, 4);
  EXPECT_EQ(team->speed_add, 20);
  EXPECT_EQ(state.technology_licz, 2);
}

TEST_F(Research, TheCompanyFirstRisesWithTheEighthItem) {
  finish(6, 7);
  EXPECT_EQ(state.company_level, 1);
  finish(6, 1);
  EXPECT_THAT(messages_of(kMarketingMessage).at(0)->message_text, HasSubstr("poziom biały (2). "));
}

TEST_F(Research, GraphicsSlowDownNearTheTopAndStillCostAtIt) {
  state.designer_level = 7;
  state.maks_quality = 248;
  finish(8, 3 + 3);
  EXPECT_EQ(state.designer_level, 8);
  finish(8, 1 + 4);
  EXPECT_EQ(state.designer_level, 9);
  EXPECT_EQ(state.fixed_cost, 2'000 + 3 * 2'500);
  // Eleven items in all: the first lifts the ceiling from 248 to 253, and the ten after it add 1
  // each.
  EXPECT_EQ(state.maks_quality, 253 + 10);
}

TEST_F(Research, TheWholeCatalogueUnlocksEverything) {
  // Buying removes items from the table, so the loop runs over a copy.
  for (const auto& item : state.technology.snapshot()) buy_technology(game, item->id);

  EXPECT_THAT(state.typeGame, Each(1));
  EXPECT_THAT((std::array{state.android, state.xbox360, state.xone, state.ps3, state.ps4}), Each(true));
  EXPECT_THAT((std::array{state.company_level, state.programmer_level, state.designer_level, state.projekt_level,
                          state.fans_level, state.personel_level, state.tester_level}),
              Each(10));
  EXPECT_EQ(state.unlocked_people, 3);
}

}  // namespace
}  // namespace company
