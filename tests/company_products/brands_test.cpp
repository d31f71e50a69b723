/*
 * Checks how brands, licences, technology levels and advert agencies are bought and sold, through
 * the money, the accounts and the tables they change. A brand sits in several tables at once, and
 * its games and projects are listed elsewhere too, so a sale or an expiry has to update them
 * together. The refusals are tested at the exact price, because buying needs more money than the
 * price.
 */
#include "company_products/rules/brands.h"

#include <gmock/gmock.h>

#include "company_products/rules/project_plan.h"
#include "company_products/rules/technology_levels.h"
#include "engine/archive.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

using Brands = support::CompanyFixture;
using Licences = support::CompanyFixture;
using Purchases = support::CompanyFixture;

TEST_F(Brands, ASaleTakesItsGamesAndProjectsAlongAndLeavesTheOthers) {
  add_brand("Zostaje");
  const auto kept = add_published_game();
  const auto brand = add_brand("Na sprzedaż", 4);
  // Puts the new brand of quality 4 in front, so that the game and the two projects added next
  // belong to it and not to the brand that stays.
  sort_descending(state.my_brands, &Brand::quality);
  const auto title = add_published_game();
  add_project();
  add_project();
  const Money before = state.money;

  sell_brand(state, brand);
  EXPECT_EQ(state.money - before, 300'000);
  EXPECT_EQ(state.other_income, 300'000);
  EXPECT_TRUE(state.my_games.empty());
  // A sold project must release its team, or the team would stay busy with work that no longer
  // exists.
  EXPECT_TRUE(state.my_teams.nth(0)->free);
  EXPECT_FALSE(state.games_publish.contains(title->id));
  EXPECT_THAT(state.my_games_publish.snapshot(), ElementsAre(kept));
  EXPECT_THAT(state.my_company().games, ElementsAre(kept));
  // The newest game was sold, so the pointer falls back to the one that is left. The sold brand
  // moves to the expired ones and keeps its titles.
  EXPECT_EQ(state.newest_game, kept);
  EXPECT_THAT(state.my_brands_expired.at(brand->id)->titles, ElementsAre(title));
  EXPECT_FALSE(state.my_brands.contains(brand->id) || state.my_company().Brand.contains(brand->id));
}

TEST_F(Brands, TheYearsGoOnAfterTheOnlyBrandIsSoldWithItsPrizeWinner) {
  play_rounds(9);
  // Published in round 10 of the year, so that the three rounds that follow reach the awards and
  // the title wins one.
  const auto title = add_published_game(400);
  play_rounds(3);
  ASSERT_FALSE(title->awards.empty());

  sell_brand(state, state.my_brands.nth(0));
  EXPECT_EQ(state.newest_game, nullptr);
  const Count sold = title->sold;
  // Five more years must run with no brand and no newest game, and the sold title must gain no
  // further sales.
  play_rounds(60);
  EXPECT_EQ(title->sold, sold);
}

TEST_F(Licences, ALockedGenreIsNamedBeforeShortMoneyAndThePriceAloneIsNotEnough) {
  const License& licence = *state.license.nth(0);
  // Exactly the price: the locked genre is named first, then the money is still refused, and one
  // more unit is enough.
  state.money = licence.price;
  EXPECT_THAT(license_refusal(state, licence), HasSubstr("technologi"));
  state.typeGame.at(kSports) = 1;
  EXPECT_THAT(license_refusal(state, licence), HasSubstr("pieniędzy"));
  ++state.money;
  EXPECT_EQ(license_refusal(state, licence), "");
}

TEST_F(Licences, BuyingAgainExtendsOrBringsBackTheSameBrand) {
  License& licence = *state.license.nth(0);
  state.round = 30;
  buy_license(state, licence);
  // A licensed brand has the id of its licence, which is how a later purchase finds it again.
  const auto brand = state.my_brands.at(licence.id);
  EXPECT_THAT(messages_of(kLicenseMessage).back()->message_text, EndsWith("Koniec licencji:  Lipiec  2019"));

  // Buying while the licence runs adds 24 rounds to what is left: 10 + 24 = 34.
  licence.time_to_end = 10;
  buy_license(state, licence);
  EXPECT_EQ(licence.time_to_end, 34);
  EXPECT_EQ(state.other_cost, 2 * licence.price);

  // With 2 rounds left, one round is enough for the brand to expire. Buying then brings back the
  // same object, so its titles are kept, and the time starts at 24 with no leftover added.
  licence.time_to_end = 2;
  play_rounds(1);
  ASSERT_TRUE(state.my_brands.empty());
  buy_license(state, licence);
  EXPECT_THAT(state.my_brands.snapshot(), ElementsAre(brand));
  EXPECT_TRUE(state.my_brands_expired.empty());
  EXPECT_EQ(licence.time_to_end, 24);
  EXPECT_THAT(messages_of(kLicenseMessage).back()->name, EndsWith("Licencja przedłużona"));
}

TEST_F(Purchases, ATechnologyLevelNeedsMoreThanItsPrice) {
  state.money = 500'000;
  EXPECT_FALSE(can_afford_technology_level(state));
  ++state.money;
  ASSERT_TRUE(can_afford_technology_level(state));
  buy_technology_level(state);
  EXPECT_EQ(state.money, 1);
  EXPECT_EQ(state.other_cost, 500'000);
  EXPECT_EQ(next_technology_step(state).price, 1'000'000);
}

TEST_F(Purchases, OnlyOneAgencyIsMarkedInALoadedGameToo) {
  select_agency(state, state.reklama.nth_id(3));
  // Encoding and decoding makes separate records. Choosing agency 0 must unmark agency 3 among the
  // loaded ones, so the mark has to be found in the loaded table and not through the old state.
  GameManager loaded = engine::decode<GameManager>(engine::encode(state)).value();
  select_agency(loaded, loaded.reklama.nth_id(0));
  EXPECT_THAT(records_if(loaded.reklama, &Reklama::selected), ElementsAre(loaded.reklama.nth(0)));
}

}  // namespace
}  // namespace company
