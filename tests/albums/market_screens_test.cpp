/*
 * Opens the promotion, album, ceremony, chart, streaming, video and genre screens in one scene and
 * checks what they show and what they change in the game. Most screens are started by setting a
 * create flag in game.requests and running a frame, in which they pick it up; others are opened by
 * a direct call. Refusals arrive as a text in the shared InfoPanel request, which the message
 * helper takes out.
 */
#include "app/market_screens.h"

#include <gmock/gmock.h>

#include "albums/rules/promotion.h"
#include "albums/screens/award_ceremony.h"
#include "albums/screens/chart_screen.h"
#include "albums/screens/genre_sales.h"
#include "albums/screens/own_videos.h"
#include "albums/screens/released_album.h"
#include "support/frames.h"
#include "support/label_fixture.h"

namespace label {
namespace {

class MarketScreens : public support::LabelFixture {
 protected:
  MarketScreens() {
    app::add_market_screens(scene, game, panels);
    wytwornia.cash = 10'000'000;
    wytwornia.level = 3;
    album->stan = 6;
    game.requests.PlytaFinish.id = album->id;
  }

  template <class Screen>
  Screen& screen() {
    return *scene.find<Screen>();
  }
  // Even without seconds this gives the screens a frame to act on their requests.
  void wait(double seconds = 0) { support::run_for(scene, seconds); }
  // Taking the text also empties the request, so a later check cannot see an old refusal.
  std::string message() { return std::exchange(game.requests.InfoPanel, {}).text; }

  MainPanels panels;
  engine::Scene scene;
  PlytaPtr album = add_album();
};

TEST_F(MarketScreens, APromotionIsPaidOnceAtItsEndAndHitsEarnBonuses) {
  auto& promotion = screen<PromoteAlbum>();
  album->popularity = 4;
  // An ended sale of -1 is reopened by the launch and stands at 2 afterwards.
  album->TO_END_SALE = -1;
  state.preorderpromote = 4;
  state.ceo.marketing = 18;
  promotion.PromoteAlbumMethod();
  EXPECT_EQ(album->TO_END_SALE, 2);
  // The cost is booked on the album at the launch, but the label's cash is left alone until the
  // promotion ends.
  EXPECT_EQ(album->othercost, 60'000);

  wait();
  for (int tick = 1; tick <= 98; ++tick) {
    // The slider is put back to 63 before every tick, so each hit is judged at the same place.
    promotion.Slider1right.set(63);
    scene.frame(0.1);
  }
  EXPECT_EQ(wytwornia.cash, 10'000'000);
  wait(2);
  EXPECT_EQ(wytwornia.cash, 10'000'000 - 240'000);
  // The popularity of 4 is first lifted to 7. Eight bonuses of at least 7 then make 63 the lowest
  // result, and 99 is the cap.
  EXPECT_THAT(album->popularity, ::testing::AllOf(::testing::Ge(7 + 8 * 7), ::testing::Le(99)));
  EXPECT_EQ(album->stan, 6) << "too few months of pre-orders";
  EXPECT_FALSE(panels.PromoteAlbumPanel.shown());
  // The panel fades out as it closes, so its alpha must be back at 1 or the next showing would be
  // invisible.
  EXPECT_EQ(panels.PromoteAlbumPanel.alpha(), 1);
}

TEST_F(MarketScreens, ALaunchNeedsMoreThanItsPriceAndNeverPutsAnUnreleasedAlbumOnSale) {
  album->stan = 9;
  // Cash equal to the price is still refused, and a refused launch books no cost.
  wytwornia.cash = 1'350'000;
  screen<PromoteAlbum>().PromoteAlbumMethod();
  EXPECT_EQ(message(), " You do not have enough money.");
  EXPECT_EQ(album->othercost, 0);

  // Release month 0 means not yet released. The booked cost shows that the launch went through,
  // while the months of sale stay at -5.
  state.plyta = add_album(0);
  state.plyta->TO_END_SALE = -5;
  screen<PromoteAlbum>().PromoteAlbumMethod2();
  EXPECT_EQ(state.plyta->othercost, 1);
  EXPECT_EQ(state.plyta->TO_END_SALE, -5);
}

TEST_F(MarketScreens, TheBonusFollowsTheMarketingSkillAndFavoursAYoungLabel) {
  // Columns are the label's level, the marketing skill and the highest bonus. More skill does not
  // always mean more: at level 2 a skill of 6 draws up to 24, but 7 only up to 7 and 9 up to 16.
  for (const auto& [level, skill, highest] :
       {std::tuple{3, 6, 4}, {3, 11, 7}, {3, 12, 10}, {3, 17, 15}, {2, 6, 24}, {2, 7, 7}, {2, 9, 16}, {2, 20, 21}}) {
    wytwornia.level = level;
    state.ceo.marketing = skill;
    // 100 lies above every range in the table, so the draw gives the top of its range.
    random.script({100});
    EXPECT_EQ(draw_promotion_bonus(game), highest) << level << ", " << skill;
  }
}

TEST_F(MarketScreens, TheAlbumScreenShowsALossInFullAndLocksAnUnreleasedAlbum) {
  auto& details = screen<PlytaFinish>();
  panels.Panel_INFOPLYTA.show();
  // Copies sold bring no income here, so the loss is the whole marketing cost, written out in full
  // and not shortened like the copies.
  album->marketing_koszt = 2'500'000;
  album->sprzedanych = 100'001;
  album->PreorderSold = 101;
  album->popularity = 1;
  game.requests.PlytaFinish.create = true;
  wait();
  EXPECT_EQ(details.profit.get(), "-2,500,000");
  EXPECT_EQ(details.sprzedanych.get(), "100k\n(101)");
  // Opening the screen raises a popularity of 1 to the floor of 7.
  EXPECT_EQ(album->popularity, 7);

  game.requests.PlytaFinish = {.create = true, .id = add_album(0)->id};
  wait();
  EXPECT_EQ(details.release_date.get(), "ROUND: N/A");
  EXPECT_FALSE(details.PromoteButton.interactable() || details.AddAwardButton.interactable());
}

TEST_F(MarketScreens, TheCeremonyShowsATypedNameSafelyAndScoresOnce) {
  auto& ceremony = screen<AwardsWin>();
  // A typed name may hold markup and even the colon that parts band from record in a nominee's
  // name. The cover shows it as typed, while the heading, which has colour tags of its own, must
  // escape it.
  album->wykonawca->name = "<b>MC:";
  submit_album(game, album, kGrammy);
  panels.AwardWin.show();
  game.requests.AwardsWin.create = true;
  wait();
  EXPECT_EQ(ceremony.cover.cover_name.get(), "<b>MC:");
  EXPECT_THAT(ceremony.AwardDesc[0].heading.get(), ::testing::StartsWith("<color=red>1. &lt;b"));
  // The album was entered for the Grammy alone, so the page of another award has no winner to
  // show.
  ceremony.show_award(kWorld);
  EXPECT_FALSE(ceremony.winner.shown());

  ceremony.EXIT();
  ceremony.EXIT();
  wait(1);
  // A second exit would double the 175 points of the single win.
  EXPECT_EQ(wytwornia.ScoreAlbums, 175);
  EXPECT_TRUE(panels.ParticleConffettiAward.emitting());
}

TEST_F(MarketScreens, ASecondPlaceScoresWithoutConfetti) {
  // The rival has no sales and is rated one point higher, so quality alone decides this award.
  game.nominees.emplace_back(game.random(), "Rival: Hit", 0).quality = album->quality + 1;
  submit_album(game, album, kGrammy);
  panels.AwardWin.show();
  game.requests.AwardsWin.create = true;
  wait();
  screen<AwardsWin>().EXIT();
  wait(1);
  EXPECT_EQ(wytwornia.ScoreAlbums, 15);
  EXPECT_FALSE(screen<AwardsWin>().ParticleConffetti1.emitting() || panels.ParticleConffettiAward.emitting());
}

TEST_F(MarketScreens, AShortStreamChartKeepsTheChosenPeriod) {
  auto& charts = screen<BoxOfficeController>();
  state.tura = 20;
  state.LastRoundStreamsSold.resize(30);
  // One row short of the 30 that a full chart has: the screen says so and the old period stays
  // selected.
  state.LastYearStreamsSold.resize(29);
  charts.select_period(BoxOfficeController::kLastRound);
  charts.select_market(BoxOfficeController::kStreams);
  EXPECT_TRUE(charts.Lista.shown());
  charts.select_period(BoxOfficeController::kLastYear);
  EXPECT_TRUE(charts.NotAvaiable.shown());
  EXPECT_TRUE(charts.periods[BoxOfficeController::kLastRound].selected());
}

TEST_F(MarketScreens, ThePlatformKeepsItsBudgetAndStepsThroughThePeriods) {
  auto& streaming = screen<SpotifyController>();
  state.SpotifyOpen = true;
  state.spotify = {.Level = 30, .Budget = 7'000'000, .PaymentDate = 9};
  streaming.open();
  // Opening the screen fills its controls from the account and must not write a changed budget
  // back.
  EXPECT_EQ(state.spotify.Budget, 7'000'000);
  streaming.ImproveLevel();
  EXPECT_EQ(message(), "Max Level!");

  game.AlbumsIDStreams = {album->id};
  // The fourth track has the only streams set here, and it heads the rows once the period with the
  // totals is reached.
  album->tracklist[3]->Streams = 12'340;
  album->release_date = 15;
  streaming.SelectButton2();
  EXPECT_EQ(streaming.release_date.get(), "Release date: Round 15");  // as on the album's own screen
  streaming.ChangeSelect();
  streaming.ChangeSelect();
  EXPECT_EQ(streaming.rows[0].Sold.get(), "12.34K");
  // Ten rows at most are filled, and with a single album there is no next one to go to.
  EXPECT_FALSE(streaming.rows[10].shown() || streaming.NextAlbumButton.interactable());
  streaming.SelectButton3();
  streaming.ChangeSelect();
  streaming.ChangeSelect();
  EXPECT_EQ(streaming.HeadText.get(), "LAST ROUND");
}

TEST_F(MarketScreens, VideoCardsMentionLastMonthAboveTheirThreshold) {
  album->tracklist[0]->name = "Low Tide (3:20)";
  const VideoPtr video = new_video(game, album->tracklist[0]);
  video->views = 100'000;
  video->LastRoundViews = 25;
  video->LastRoundPosition = 4;
  // All cards show the same video, so they can differ only by their place: 25 views last month are
  // enough for card 1 to mention them, but not for card 2.
  wytwornia.Video.assign(13, video);
  game.requests.SprzedazController.create_mojevideo = true;
  wait();
  const auto& cards = screen<OwnVideos>().cards;
  EXPECT_EQ(cards[0].title.get(), "Low Tide ");
  EXPECT_EQ(cards[1].views.get(), "100k        LAST: 25 (#4)");
  EXPECT_EQ(cards[2].views.get(), "VIEWS: 100k");
}

TEST_F(MarketScreens, TheVideoWizardHasItsGates) {
  wytwornia.cash = 9'999;
  panels.open_video_wizard();
  EXPECT_EQ(message(), "You do not have enough money.");
  // Here cash equal to the price is enough, unlike for a promotion, so the level is the next gate.
  // The campaign of the 2000s lifts that one.
  wytwornia.cash = 10'000;
  wytwornia.level = 2;
  panels.open_video_wizard();
  EXPECT_EQ(message(), "Music videos are available from level 3");
  EXPECT_FALSE(game.requests.NewVideo.create);
  state.decade = kCampaign2000s;
  panels.open_video_wizard();
  EXPECT_TRUE(game.requests.NewVideo.create && panels.NewVideoObject.shown());
}

TEST_F(MarketScreens, AGenreListsItsAlbumsOnSaleBestFirst) {
  const PlytaPtr hit = add_album();
  // The third album shares the genre but is given no months of sale, so it must be missing from
  // the list.
  hit->typ = add_album()->typ = album->typ;
  hit->TO_END_SALE = album->TO_END_SALE = 1;
  hit->sprzedanych_poprzednio = 5;
  screen<GenreSales>().PANEL_ON(album->typ);
  EXPECT_THAT(state.PLYTY_TEMP.snapshot(), ::testing::ElementsAre(hit, album));
}

}  // namespace
}  // namespace label
