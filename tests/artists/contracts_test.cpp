/*
 * Follows an artist's contract from the asking fee through the offer to the settlement at the end
 * of the month. The fee and happiness formulas are checked as plain functions; the rest runs on a
 * game state in which wytwornia_id tells where an artist stands. An offer sets that mark at once,
 * and EndRoundAction later moves the money and turns the mark into its final value. The last test
 * drives the offer screen, which proposes an amount from the cash at hand.
 */
#include "artists/rules/contracts.h"

#include <gmock/gmock.h>

#include "artists/rules/tours.h"
#include "artists/screens/contract_offer.h"
#include "support/frames.h"
#include "support/label_fixture.h"

namespace label {
namespace {

class Contracts : public support::LabelFixture {
 protected:
  Contracts() { wytwornia.cash = 1'000'000; }

  // Signs the artist first and then takes the contract away, so the result is a complete artist on
  // the market.
  ArtistPtr free_artist(int stars) {
    ArtistPtr artist = sign_artist(stars);
    artist->wytwornia_id = kFree;
    return artist;
  }
  // Needs at least one message, as it indexes from the end.
  const QV_Message& last_message() const { return state.Messages.nth(state.Messages.size() - 1); }
};

// The last case shows the floor: with no stars the fee is 10,000 even at level 5 for three albums.
TEST(AskedFee, DependsOnRoleStarsLevelAndAlbums) {
  const struct {
    bool producer;
    int stars, level, albums;
    Money fee;
  } cases[] = {{false, 3, 1, 1, 48'000},    {false, 8, 2, 5, 1'280'000}, {false, 6, 3, 1, 585'000},
               {false, 7, 3, 1, 2'604'000}, {true, 6, 1, 2, 432'000},    {true, 7, 4, 1, 2'240'000},
               {false, 0, 5, 3, 10'000}};
  for (const auto& each : cases) {
    Artist artist;
    artist.CA = each.stars;
    artist.producent = each.producer;
    EXPECT_EQ(asked_fee(artist, each.level, each.albums), each.fee);
  }
}

// Offers are measured against a fee of 1,000. Twice the fee still gives no more than 100. The
// halves go to the even neighbour: 125 is 12.5 percent and gives 12, 375 is 37.5 percent and gives
// 38.
TEST(Happiness, AddsTheNegotiationBonusToTheShareOfTheFee) {
  const struct {
    Money offer;
    int negotiate, happy;
  } cases[] = {{1'000, 4, 90}, {1'000, 5, 100}, {700, 7, 74},     {700, 17, 90}, {700, 18, 91},
               {700, 25, 93},  {50, 0, 0},      {2'000, 20, 100}, {125, 6, 12},  {375, 6, 38}};
  for (const auto& each : cases) EXPECT_EQ(happy_check(each.offer, 1'000, each.negotiate), each.happy) << each.offer;
}

TEST_F(Contracts, TheMarketListsFreeArtistsThatTheLevelAdmits) {
  const ArtistPtr taken = sign_artist(3);
  for (const bool producers : {false, true}) {
    state.t_view = producers ? "PRODUCENCI" : "ARTYSCI";
    select_artist(game, taken->typ);
    // Must stop the test when the list is empty, because the first entry is read below.
    ASSERT_FALSE(state.ARTIST_TEMP.empty());
    EXPECT_FALSE(state.ARTIST_TEMP.contains(taken->id));
    EXPECT_EQ(state.ARTIST_TEMP.nth(0)->CA, 3);
    for (const ArtistPtr& artist : state.ARTIST_TEMP.values()) {
      EXPECT_TRUE(artist->CA <= 3 && artist->typ == taken->typ && artist->producent == producers);
    }
  }
}

TEST_F(Contracts, RefusedArtistsCountTowardsTheLimit) {
  wytwornia.level = 3;
  sign_artist();
  sign_artist();
  EXPECT_FALSE(has_too_many_artists(game));
  // The third artist has refused and is not signed, yet still fills the place that makes level 3
  // too small. Level 4 has room for all three.
  sign_artist()->wytwornia_id = kRefused;
  EXPECT_TRUE(has_too_many_artists(game));
  wytwornia.level = 4;
  EXPECT_FALSE(has_too_many_artists(game));
}

TEST_F(Contracts, OffersAreDecidedAtOnceAndSettledAtTheEndOfTheMonth) {
  const ArtistPtr refusing = free_artist(4);
  const ArtistPtr accepting = free_artist(3);
  // The two offers sit on either side of the line, with happiness 90 refused and 91 accepted.
  artist_check_offert(game, *refusing, {.amount = 70'000, .albums = 1, .happy = 90});
  EXPECT_EQ(refusing->wytwornia_id, kRefused);
  artist_check_offert(game, *accepting, {.amount = 50'000, .albums = 2, .happy = 91});
  EXPECT_EQ(last_message().header, accepting->name + ": Accept your offer of cooperation!");
  EXPECT_THAT(std::string(new_contract_refusal(*accepting)), testing::HasSubstr("Wait for an answer"));
  // Acceptance alone costs nothing. The 50,000 leaves the cash only in EndRoundAction, which also
  // returns the refusing artist to the market without charging the 70,000.
  EXPECT_EQ(wytwornia.cash, 1'000'000);

  EndRoundAction(game);
  EXPECT_EQ(wytwornia.cash, 950'000);
  EXPECT_EQ(refusing->wytwornia_id, kFree);
  EXPECT_EQ(accepting->wytwornia_id, kSigned);
  EXPECT_EQ(accepting->To_End, 2);
  EXPECT_EQ(new_contract_refusal(*accepting), "");
  accepting->To_End = 3;
  EXPECT_THAT(std::string(new_contract_refusal(*accepting)), testing::HasSubstr("long cooperation"));
}

// Happiness 0 and a price of three times the cash are both ignored here, so settling takes the
// cash from 1,000,000 to -2,000,000. The expected header has a space before the colon, unlike the
// one in the test above.
TEST_F(Contracts, ABeginnerAcceptsAnything) {
  const ArtistPtr beginner = free_artist(1);
  beginner->PA = 0;
  artist_check_offert(game, *beginner, {.amount = 3'000'000, .albums = 1, .happy = 0});
  EXPECT_EQ(last_message().header, beginner->name + " : Accept your offer of cooperation!");
  EndRoundAction(game);
  EXPECT_EQ(wytwornia.cash, -2'000'000);
}

// The amount is one more than the cash, and full happiness does not help. The mark, the price and
// the remaining albums must all stay as they were.
TEST_F(Contracts, AnOfferAboveTheCashLeavesTheStandingContractAlone) {
  const ArtistPtr artist = sign_artist();
  artist->price = 80'000;
  artist_check_offert(game, *artist, {.amount = 1'000'001, .albums = 5, .happy = 100});
  EXPECT_EQ(last_message().message, "You do not have enough cash");
  EXPECT_EQ(artist->wytwornia_id, kSigned);
  EXPECT_EQ(artist->price, 80'000);
  EXPECT_EQ(artist->To_End, 3);
}

TEST_F(Contracts, ANewContractDoesNotFreeSomebodyOnTourOrInTheStudio) {
  const PlytaPtr toured = add_album();
  start_tour(game, toured, kAsia, 200'000);
  state.plyta = add_album(0);
  state.PlytaInProductionUse = true;
  // Three of the four are busy: the performer on tour, and both the performer and the producer of
  // the album in production. A tour does not hold its album's producer, so he alone becomes
  // available.
  const std::array artists{toured->wykonawca, state.plyta->wykonawca, state.plyta->producent, toured->producent};
  for (const ArtistPtr& artist : artists) {
    artist->avaible_newcd = false;
    artist->wytwornia_id = kAccepted;
  }
  EndRoundAction(game);
  for (const ArtistPtr& artist : artists) EXPECT_EQ(artist->avaible_newcd, artist == toured->producent);
}

TEST_F(Contracts, TheOpeningOfferFollowsTheCash) {
  engine::Scene scene;
  auto& offer = scene.add<ArtysciSignArtistController>(scene.root(), game);
  state.ceo.negotiate = 5;
  state.ID = free_artist(3)->id;
  const struct {
    Money cash;
    const char *amount, *happy;
    double maximum;
  } cases[] = {{47'901, "$33,600", "70%", 96'000}, {47'900, "$47,900", "100%", 47'900}, {999, "$1,000", "0%", 10'000}};
  // One unit of cash switches the proposal. With 47,901 it is 33,600, which is 70 percent of
  // 48,000, and the slider reaches 96,000. With 47,900 the whole cash is offered and is also the
  // slider's end. With 999 the offer and the slider stay above what the cash covers.
  for (const auto& each : cases) {
    wytwornia.cash = each.cash;
    game.requests.ArtysciSignArtistController.write = true;
    support::run_for(scene, 0);
    EXPECT_EQ(offer.procent.get(), each.amount);
    EXPECT_EQ(offer.HappyText.get(), each.happy);
    EXPECT_EQ(offer.procent_slider.maximum(), each.maximum);
  }
  // Six taps end at 240,000, five times the 48,000 from above.
  for (int tap = 0; tap < 6; ++tap) offer.plus();
  EXPECT_EQ(offer.art_want_text.get(), "$240,000");
}

}  // namespace
}  // namespace label
