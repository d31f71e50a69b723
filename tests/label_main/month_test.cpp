/*
 * Plays whole months through the round driver, the progress panel and the inbox. NewRoundAction
 * starts a month; it may pause for an album or a video until resume_month, and otherwise the round
 * number rises at once while the progress bar runs for 3.4 seconds. The round text and the inbox
 * follow when the bar ends, so tests go through start, finish_progress and close_inbox in that
 * order. Yearly events, autosave, tax and golden time are checked on top of this cycle.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/month_screens.h"
#include "label_core/rules/saves.h"
#include "label_main/rules/bank.h"
#include "label_main/rules/month_steps.h"
#include "stages/label_albums.h"
#include "support/frames.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The order of the members matters: add_month_screens takes the scene and panels declared above
// it, and the two find calls need the screens that it adds.
class Month : public support::LabelFixture {
 protected:
  Month() { support::run_for(scene, 0); }

  // The bar ends at 3.4 seconds, and one long frame reaches that as well as many short ones.
  void finish_progress() { scene.frame(3.4); }

  // The half second lets the closing finish, so that the next month does not start with the inbox
  // still on its way out.
  void close_inbox() {
    if (inbox.NewRoundMessage.shown()) inbox.MessagePanelOFF();
    support::run_for(scene, 0.5);
  }

  // A progress of 3 is one step before the end: the next month pauses for the finished video and
  // then moves it to 4.
  void bring_video_to_its_last_month(const Plyta& album) {
    state.video_use = true;
    state.VideoProduction = new_video(game, album.tracklist[0]);
    state.VideoProduction->plytaid = album.id;
    state.VideoProduction->progress = 3;
  }

  // Suits months that run without a pause. A paused month leaves tura unchanged until
  // resume_month, which this loop does not call, so it would not end.
  void play_until(int month) {
    while (state.tura < month) {
      driver.NewRoundAction();
      finish_progress();
      close_inbox();
    }
  }

  MainPanels panels;
  engine::Scene scene;
  QV_NewRoundontroller& driver = app::add_month_screens(scene, game, panels);
  MonthProgress& progress = *scene.find<MonthProgress>();
  Inbox& inbox = *scene.find<Inbox>();
};

TEST_F(Month, RunsOnceAndEndsAtTheLastTick) {
  // While a month runs, further presses and resumes are ignored, so tura rises by one. It is
  // already 2 here, but the round text keeps 1 until the bar ends.
  driver.NewRoundAction();
  driver.NewRoundAction();
  driver.resume_month();
  scene.frame(3.39);
  EXPECT_EQ(state.tura, 2);
  EXPECT_EQ(panels.RoundText.get(), "ROUND: 1");
  EXPECT_TRUE(progress.NewRoundPanel.shown());
  EXPECT_FALSE(progress.CostWytworniaObj.shown());

  // A frame far longer than what is left of the bar still ends one month and does not start
  // another.
  scene.frame(10);
  EXPECT_EQ(panels.RoundText.get(), "ROUND: 2");
  EXPECT_FALSE(progress.NewRoundPanel.shown());
  EXPECT_EQ(game.month.awardcount, 2);
  EXPECT_THAT(scene.find<ChartTicker>()->PrzewijanyText.get(), StartsWith("BEST-SELLING ALBUMS: 1. "));

  driver.resume_month();
  EXPECT_EQ(state.tura, 2);
}

TEST_F(Month, PausesForAnAlbumAndThenAVideoButCountsOnce) {
  const PlytaPtr album = game.release.p = add_album();
  game.release.Plyty = {album->id};
  bring_video_to_its_last_month(*album);
  wytwornia.headquater = 2;

  driver.NewRoundAction();
  driver.NewRoundAction();
  EXPECT_TRUE(panels.Panel_PlytaCompilation.shown());
  // The month stops at the album before it reaches the video, so the video has not advanced yet.
  EXPECT_EQ(state.VideoProduction->progress, 3);

  // Emptying the list stands for a finished release; the resumed month then goes on to the video
  // instead of stopping at the album again.
  game.release.Plyty.clear();
  driver.resume_month();
  driver.NewRoundAction();
  EXPECT_TRUE(panels.Panel_VideoCompilation.shown());
  EXPECT_EQ(state.tura, 1);

  driver.resume_month();
  EXPECT_EQ(state.VideoProduction->progress, 4);
  EXPECT_EQ(state.tura, 2);
  EXPECT_EQ(progress.NewRoundCost.get(), " - $40,000");
}

TEST_F(Month, AlbumAdvancesOnceInAMonthThatAVideoPauses) {
  bring_video_to_its_last_month(*add_album());
  const PlytaPtr album = stages::start_album(game);
  const int stage = album->stan;
  driver.NewRoundAction();
  driver.resume_month();
  EXPECT_EQ(state.tura, 2);
  // The month is entered twice, once by the button and once after the video, and the album's step
  // must not be repeated on the second entry.
  EXPECT_EQ(album->stan, stage + 1);
}

TEST_F(Month, AutosaveHoldsTheMonthBeforeAnyOfItsSteps) {
  play_until(10);
  take_loan(game, Loan("Bank", 1'000'000, 10, 10));
  const Money cash = wytwornia.cash;
  // Months 10 and 11 are played, yet the autosave still holds round 10. Its full loan term of 10
  // and unchanged cash show that it was written before that month's instalment, and that month 11
  // wrote no newer one.
  play_until(12);

  ASSERT_TRUE(WCZYTAJ(game, kAutosaveSlot));
  EXPECT_EQ(state.tura, 10);
  EXPECT_EQ(wytwornia.cash, cash);
  EXPECT_EQ(state.MyLoans.at(0).term, 10);
}

// A chart entry's months left keep falling after its end, from wherever a file starts them.
TEST_F(Month, ChartEntriesThatAFileStartsAtTheLowestMonthsLeftPlayOn) {
  ASSERT_FALSE(game.month.BoxOffice.empty());
  for (auto* chart : {&game.month.BoxOffice, &game.month.SinglesBoxOffice, &game.month.StreamsBoxOffice}) {
    // The lowest int leaves no room to count down, and going below it would be signed overflow,
    // which is undefined in C++. The value goes through a save and a load before three months are
    // played.
    for (PlytaSprzedaz& entry : *chart) entry.ToEnd = std::numeric_limits<int>::min();
  }
  ASSERT_TRUE(save(game, 0));
  ASSERT_TRUE(WCZYTAJ(game, 0));
  play_until(state.tura + 3);
}

TEST_F(Month, YearlyEventsKeepTheirMonths) {
  wytwornia.level = 3;
  // The premium edition is offered only where a store page is set, so the events below need one.
  platform.services.settings.store_page = "https://example.com/store";
  std::map<std::string, std::vector<int>> months;
  const auto note = [&](const std::string& event, engine::Panel& panel, int month) {
    if (panel.shown()) months[event].push_back(month);
  };
  for (int month = 1; month <= 30; ++month) {
    driver.NewRoundAction();
    // One second into the bar the previews are on screen; the events themselves are looked for
    // after the inbox has closed.
    scene.frame(1);
    note("tax preview", progress.TaxObject, month);
    note("ceremony ahead", progress.GrammyMessage, month);
    note("auction ahead", progress.showTextObj_auction, month);
    if (month == 12) {
      // The ceremony falls in pass 15 of this loop, which raises the round number to 16, and the
      // preview announces that later number.
      EXPECT_EQ(progress.GrammyText.get(), "GRAMMY ( ROUND: 16 )");
    }
    finish_progress();
    close_inbox();
    for (const auto& [event, panel] : {std::pair{"ceremony", &panels.AwardWin},
                                       {"video awards", &panels.VideoAwards},
                                       {"legend offer", &panels.BuyLegendsINFOpanel},
                                       {"auction", &panels.BuyLegend},
                                       {"genre", &inbox.GenreMessage},
                                       {"edition", &scene.find<EditionOffer>()->premium}}) {
      note(event, *panel, month);
      // A panel left open would be noted again in the following month.
      panel->hide();
    }
    if (!panels.topmost.guests().empty()) months["new year"].push_back(month);
  }

  EXPECT_THAT(months["tax preview"], ElementsAre(10, 11, 12, 22, 23, 24));
  EXPECT_THAT(months["genre"], ElementsAre(11, 23));
  EXPECT_THAT(months["new year"], ElementsAre(12, 24));
  EXPECT_THAT(months["video awards"], ElementsAre(13, 25));
  EXPECT_THAT(months["ceremony ahead"], ElementsAre(12, 13, 14, 24, 25, 26));
  EXPECT_THAT(months["ceremony"], ElementsAre(15, 27));
  EXPECT_THAT(months["legend offer"], ElementsAre(15, 30));
  // The auction is announced from the offer in month 15 up to month 22 and held in month 23; the
  // offer in month 30 starts the next announcement.
  EXPECT_THAT(months["auction ahead"], ElementsAre(15, 16, 17, 18, 19, 20, 21, 22, 30));
  EXPECT_THAT(months["auction"], ElementsAre(23));
  EXPECT_THAT(months["edition"], ElementsAre(15, 30));
}

TEST_F(Month, NoEditionIsOfferedWithoutAStore) {
  EditionOffer& offer = *scene.find<EditionOffer>();
  // Thirty months cover both dates, 15 and 30, on which the edition would appear with a store.
  for (int month = 1; month <= 30; ++month) offer.count_month();
  EXPECT_FALSE(offer.premium.shown());
}

TEST_F(Month, TaxIsTakenAndTheYearClosed) {
  play_until(12);
  wytwornia.name = "X";
  game.month.income = 10'000'000;
  const Money cash = wytwornia.cash;
  // Tax is taken when month 12 starts, not when its bar ends: 2% of 10M is 200,000. The yearly
  // income returns to 0, and its figures move to lastyear2.
  driver.NewRoundAction();
  EXPECT_EQ(progress.TaxObjectText.get(), "TAX: 200K");
  EXPECT_EQ(wytwornia.cash, cash - 200'000);
  EXPECT_EQ(game.month.income, 0);
  EXPECT_EQ(state.lastyear2.Income, 10'000'000);
  EXPECT_EQ(state.lastyear2.Tax, 200'000);

  finish_progress();
  EXPECT_EQ(inbox.m_message.get(), "During this year X earned 10M$ ,you have to pay 200K$ income tax");
}

TEST_F(Month, InboxPagesWithinItsMessagesAndEmptiesOnClosing) {
  state.Messages.clear();
  game.post("First", "");
  game.post("Second", "");
  inbox.MessagePanel();
  inbox.set_message();
  // Paging back from the first message and forward from the last stays where it is.
  inbox.back_message();
  EXPECT_EQ(inbox.message_count.get(), "1   /   2");
  inbox.next_message();
  inbox.next_message();
  EXPECT_EQ(inbox.m_header.get(), "Second");

  inbox.MessagePanelOFF();
  EXPECT_TRUE(state.Messages.empty());
  EXPECT_TRUE(game.requests.QV_NewRoundontroller.CheckAchiv);
}

TEST_F(Month, GoldenTimeCountsDownAndDiscardsItsPoints) {
  wytwornia.GoldenTime = true;
  wytwornia.GoldenTimeLeft = 2;
  // Seven points are set during golden time, yet the slider ends at 0 of 20, so points gathered
  // meanwhile do not count towards the next one.
  wytwornia.GoldTimeCurrent = 7;
  wytwornia.GoldTimeMax = 20;
  play_until(2);
  EXPECT_EQ(panels.RoundText.get(), "ROUND: 2    (1)");
  play_until(3);
  EXPECT_EQ(panels.RoundText.get(), "ROUND: 3");
  EXPECT_FALSE(wytwornia.GoldenTime);
  EXPECT_EQ(panels.GoldTimeSlider.get(), 0);
  EXPECT_EQ(panels.GoldTimeSlider.maximum(), 20);
}

TEST_F(Month, TutorialEndsInMonthThirty) {
  state.TutorialSelected = true;
  state.tura = 29;
  // This plays month 29 and reaches round 30 with the tutorial still on; it ends when month 30
  // itself is played.
  play_until(30);
  EXPECT_TRUE(state.TutorialSelected);
  play_until(31);
  EXPECT_FALSE(state.TutorialSelected);
}

TEST_F(Month, TickerNeedsMoreThanTenRowsOfLastMonth) {
  state.LastYearAlbumSold = {{.name = "Old", .sold = "2M"}};
  // Ten rows are not enough, so the ticker falls back to last year's list. An eleventh row, even a
  // blank one, switches it to last month, of which it prints ten.
  state.LastRoundAlbumSold.assign(10, {.name = "New", .sold = "5"});
  EXPECT_EQ(chart_ticker_text(game), "BEST-SELLING ALBUMS: 1. Old (2M) ");
  state.LastRoundAlbumSold.emplace_back();
  EXPECT_THAT(chart_ticker_text(game), ::testing::EndsWith("9. New (5) 10. New (5) "));
}

}  // namespace
}  // namespace label
