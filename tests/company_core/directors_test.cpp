/*
 * Exercises the monthly work of directors: how soon they act, what each speciality brings, and
 * what a company risks with too few of them. The fixture employs one director, and act() runs that
 * director's action directly, without the months of waiting that directors_method counts. Scripted
 * random numbers are used up in call order, so moving a call changes the outcome of those after
 * it.
 */
#include "company_core/rules/directors.h"

#include "support/company_fixture.h"

namespace company {
namespace {

class Directors : public support::CompanyFixture {
 protected:
  void act(int speciality) {
    director->specjalnosc = speciality;
    director_dzialanie(game, *director);
  }

  std::shared_ptr<Employers> director = add_employee(kDirector, 5, 4);
};

TEST_F(Directors, ActSoonerWithAbilityAndBetterHeadquarters) {
  director->specjalnosc = kCustomerService;
  const struct { int ability, star, months; } cases[] = {{4, 1, 24}, {5, 1, 20}, {12, 1, 18}, {15, 9, 8}, {20, 10, 6}};
  for (const auto& each : cases) {
    director->skill = each.ability / 2;
    director->speed = each.ability - director->skill;
    state.siedziba_select = each.star - 1;
    int months = 0;
    // Winning fans is the visible sign that the director acted, so the loop counts calls until
    // fans leave 0. The limit of 99 ends it if that never happens.
    for (state.fans = 0; state.fans == 0 && months < 99; ++months) directors_method(game);
    EXPECT_EQ(months, each.months) << each.ability << ", " << each.star;
  }
}

TEST_F(Directors, WinFansInvestorsAndRentCuts) {
  state.siedziba_select = 2;
  state.fixed_cost = 11'000;
  random.script({100, 4, 20'000, 3});
  act(kCustomerService);
  act(kFinance);
  act(kFinance);

  EXPECT_EQ(state.fans, 6'000);
  EXPECT_EQ(state.money, 1'400'000 + 2'000'000);
  EXPECT_EQ(state.fixed_cost, 10'000);
  // The cut reaches the city at position 0 although position 2 is selected.
  EXPECT_EQ(state.siedziby.nth(0)->cost, 1'800);
  EXPECT_EQ(messages_of(kDirectorMessage).size(), 2);
}

TEST_F(Directors, RaiseABrandWithoutTitlesWithOnlyTheirOwnMessage) {
  const auto brand = add_brand("Orion", 9);
  random.script({3, 0, 3, 0});
  act(kMarketResearch);
  act(kMarketResearch);

  EXPECT_EQ(brand->quality, 10);
  // The second action finds the brand already at 10, so it neither raises it nor reports.
  EXPECT_EQ(messages_of(kDirectorMessage).size(), 1);
  EXPECT_TRUE(messages_of(kBrandMessage).empty());
}

TEST_F(Directors, StaySilentWhenThereIsNothingToImprove) {
  state.time_to_end_sold = 12;
  state.technology.clear();
  random.script({0});
  for (const int speciality : {kMarketResearch, kManagement, kMarketing, kNewTechnologies}) act(speciality);
  EXPECT_TRUE(messages_of(kDirectorMessage).empty());
}

TEST_F(Directors, ALargeCompanyNeedsTwoOfThem) {
  state.company_level = 6;
  random.script({90, 91, 99});
  empty_directors(game);
  empty_directors(game);
  add_employee(kDirector);
  empty_directors(game);
  // 1,400,000 less one tenth, lost once in three calls: a draw of 90 passes, 91 costs, and with a
  // second director 99 does no harm.
  EXPECT_EQ(state.money, 1'260'000);
}

}  // namespace
}  // namespace company
