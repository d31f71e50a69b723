/*
 * Covers an album from the first refusal to its tracklist: who may start one, what the plan costs,
 * how budgets and guests turn into ratings, and how devices meet the album's requirements. Draws
 * are pinned to the low or high end so that exact edges can be checked. The fixture's album is
 * still in production, which is why its studio and artists count as occupied.
 */
#include "album_fixture.h"
#include "albums/rules/album_forecast.h"
#include "albums/rules/requirements.h"
#include "albums/rules/tracklist.h"

namespace label {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AlbumPlanning : public AlbumTest {};

TEST_F(AlbumPlanning, RefusesForCashThenArtistsThenStudio) {
  // One unit short. Cash is checked first, so this refusal hides the missing artists and the
  // occupied studio.
  wytwornia.cash = 499'999;
  EXPECT_EQ(new_album_refusal(game), "You must have at least $ 500k");
  wytwornia.cash = 500'000;
  // A performer alone is not enough; the producer signed next moves the refusal on to the studio.
  sign_artist();
  EXPECT_THAT(std::string(*new_album_refusal(game)), HasSubstr("one available producer and artist"));
  sign_artist(5, true);
  EXPECT_THAT(std::string(*new_album_refusal(game)), HasSubstr("studios are now occupied"));
  studio.open = true;
  EXPECT_EQ(new_album_refusal(game), std::nullopt);
}

TEST_F(AlbumPlanning, StartingPaysEverythingEvenIntoDebt) {
  const AlbumPlan plan{draft_album(game), {"Ann", kGuestBonus, 300'000}, 600'000, 600'000, true};
  for (const bool is_producer : {false, true}) {
    const ArtistPtr artist = sign_artist(5, is_producer);
    artist->price = 90'000;
    // The plan shares the draft by pointer, so artists cast now still belong to it.
    cast_artist(*plan.p, artist);
  }
  wytwornia.cash = 600'000;
  state.patronat = 0;
  EXPECT_EQ(start_production(game, plan), -1'000'000);
  // The whole 1'700'000 is taken from 600'000, with no check that the label can pay.
  EXPECT_EQ(wytwornia.cash, -1'100'000);
  EXPECT_EQ(plan.cost(), 1'700'000);
  // Each artist adds a third of the 90'000 price to the guest's and the other costs.
  EXPECT_EQ(plan.p->othercost, 300'000 + 600'000 + 2 * 30'000);
  EXPECT_EQ(plan.p->GuestRating, 4);
  EXPECT_EQ(state.patronat, -1);
}

TEST_F(AlbumPlanning, MarketingAndGuestBandsTurnAtTheirEdges) {
  constexpr Money kBase = 245'001;
  struct Case {
    Money budget;
    int satisfaction;
    int least_strength;
  };
  // Rows stand in pairs around the edges. Satisfaction jumps from 80 to 100 between 1'500'000 and
  // 1'500'001 above the base, and strength from 0 to 5 between 999 and 1'000. The -1 handed in
  // comes back in the 1'200 row.
  for (const Case& each : {Case{999, 2, 1}, Case{kBase + 999, 2, 0}, Case{kBase + 1'000, 2, 5},
                           Case{kBase + 1'200, -1, 5}, Case{kBase + 1'201, 20, 5}, Case{kBase + 19'000, 55, 45},
                           Case{kBase + 1'500'000, 80, 95}, Case{kBase + 1'500'001, 100, 95}}) {
    // Renewed for each case, because every call uses up scripted draws.
    always_draw(kLow);
    EXPECT_EQ(marketing_satisfaction(game, each.budget, -1), each.satisfaction) << each.budget;
    EXPECT_EQ(marketing_oblicz(game, each.budget), each.least_strength) << each.budget;
  }
  EXPECT_THAT((std::array{guest_rating(99'999), guest_rating(100'000), guest_rating(200'000), guest_rating(4'000'001)}),
              ElementsAre(0, 1, 1, 10));
}

TEST_F(AlbumPlanning, ExpectedRatingStaysBelowAHundred) {
  performer.CA = producer.CA = 10;
  performer.record = producer.record = 80;
  studio.quality_for(performer.typ) = 10;
  always_draw(kHigh);
  ExpectedRating expected = expected_rating(game, album);
  EXPECT_EQ(expected.rating, 49 + 16 + 30);
  EXPECT_EQ(expected.RatingMIN, 20 + 9 * 7);
  const PlanSummary summary = PoliczAll(game, {state.plyta, {"Ann", kBetterQuality, 0}}, expected);
  // The rating is 95 already, so the best guest may add only 4 more.
  EXPECT_EQ(expected.rating + summary.RatingADD, 99);
}

TEST_F(AlbumPlanning, EachDeviceMeetsOneRequirement) {
  // Monitor and microphone match wym2 and wym4. The mixer asked for by wym3 is missing, so the
  // third entry is false.
  album.wym2 = album.wym3 = 3;
  album.wym4 = 1;
  studio.mikrofon->spec = 1;
  studio.monitor->spec = 3;
  studio.exist_mikser = false;
  EXPECT_THAT(requirements_met(album, studio), ElementsAre(true, true, false, true, false, false));
}

TEST_F(AlbumPlanning, AutomaticEquipmentCopesWithACatalogueThatLacksTheSpeciality) {
  const DevicePtr old = studio.mikser;
  // No mixer on offer has the speciality 4 that the album wants. The requirement must still be
  // met, without writing the 4 into the catalogue's own entry, and the replaced mixer must be
  // given back.
  for (const DevicePtr& mixer : state.Miksery.values()) mixer->spec = 1;
  album.wym3 = 4;
  StudioMake(game, album);
  EXPECT_THAT(requirements_met(album, studio), ElementsAre(true, true, true, true, false, false));
  EXPECT_FALSE(old->selected);
  EXPECT_EQ(state.Miksery.nth(0)->spec, 1);
}

TEST_F(AlbumPlanning, UnusedGuestsGetOneExtraTrackAndAnEmptyPoolNone) {
  album.GuestRating = 10;
  album.tracklist.clear();
  // With the lowest draws no ordinary track takes a guest, so one more track is added at the end
  // for them.
  always_draw(kLow);
  traklistt(game, album);
  ASSERT_EQ(album.tracklist.size(), 6U);
  EXPECT_EQ(album.tracklist.back()->number, 4);
  EXPECT_THAT(album.tracklist.back()->name, testing::ContainsRegex(" feat\\. .* \\(1:10\\)$"));

  // With nobody left to invite, even the highest draws must neither name a guest nor add the extra
  // track.
  state.ARTIST.clear();
  album.tracklist.clear();
  always_draw(kHigh);
  traklistt(game, album);
  EXPECT_EQ(album.tracklist.size(), 16U);
  EXPECT_TRUE(std::ranges::none_of(album.tracklist, &Track::guest));
}

}  // namespace
}  // namespace label
