/*
 * Prepares labels whose albums have been through the charts, with videos, a streaming platform or
 * an award in reach. run_charts advances the market month by month, and the make functions call it
 * before and after adding albums, so that these meet a market already in motion and then take part
 * in it. define() turns such a function into a stage on top of new-label.
 */
#include "albums/rules/album_facts.h"
#include "albums/rules/awards.h"
#include "albums/rules/charts.h"
#include "albums/rules/streaming.h"
#include "label_core/rules/factories.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

using label::LabelGame;

// Lets the market run until the given month, with the label standing still.
void run_charts(LabelGame& game, int until) {
  // The month moves on after its charts have run, so the final month is reached but not played.
  // From 17 to 19, the charts run for months 17 and 18. A month already reached does nothing.
  for (; game.state.tura < until; ++game.state.tura) {
    // The payment counter, by contrast, moves before the charts, and goes back to 2 after the turn
    // of the year.
    game.month.oplata = game.month.oplata == label::kYearTurn ? 2 : game.month.oplata + 1;
    if (game.state.SpotifyOpen) label::StreamAction(game);
    label::BoxOfficeAction(game);
  }
}

void add_video(LabelGame& game, const label::Plyta& album, label::Count last_month) {
  const label::VideoPtr video = label::new_video(game, album.tracklist.front());
  video->release_date = game.state.tura;
  video->star = 80;
  video->plytaid = album.id;
  video->views = 4 * last_month + 52'000;
  video->LastRoundViews = last_month;
  // Read before the video joins the list, so only the first video added to an empty list is
  // promoted.
  video->OnPromote = game.label().Video.empty();
  game.label().Video.push_back(video);
}

void make_hit_label(LabelGame& game) {
  game.label().name = "Night Shift Records";
  game.label().level = 6;
  game.label().cash = 260'000'000;
  run_charts(game, 17);
  label::buy_platform(game);
  game.state.spotify.Level = 4;
  game.state.spotify.Budget = 600'000;
  add_released_albums(game, 5);
  label::Count views = 60'000'000;
  // The division happens before each call: the first album's video gets 20,000,000 views last
  // month, the second 6,666,666, the third 2,222,222 and so on.
  for (const label::PlytaPtr& album : game.state.PLYTY_MOJE_WYDANE.values()) add_video(game, *album, views /= 3);
  run_charts(game, 19);

  // The hit has sold past all three certifications, and the label counts them.
  label::Plyta& hit = *game.state.PLYTY_MOJE_WYDANE.nth(4);
  const label::Count extra = 2'140'000 - hit.sprzedanych;
  // With 1,640,000 copies sold, 500,000 are added and credited. An album already at 2,140,000 or
  // more keeps its own number.
  if (extra > 0) {
    hit.sprzedanych += extra;
    label::credit_copies(game, hit, extra);
  }
  hit.gold_cd = hit.platinum_cd = hit.diamond_cd = hit.OnPromote = true;
  ++game.label().gold;
  ++game.label().platinum;
  ++game.label().diamond;
  hit.awards_list = "Grammy Music Award\nWorld Music Award\n";
  // Repeated although add_released_album did it too, because the hit's copies have changed since.
  label::SetSprzedanychTextMojeAlbumy(game);
}

void make_contender(LabelGame& game) {
  game.label().name = "Night Shift Records";
  game.label().level = 3;
  game.label().cash = 9'000'000;
  run_charts(game, 14);
  // Released in month 14 and rated 97 before the last run, so the album takes part in one month of
  // charts with that rating.
  const label::PlytaPtr album = add_released_album(game);
  album->quality = 97;
  run_charts(game, 15);
  // run_charts does not set this counter itself. The value agrees with go_to_month in month.cpp,
  // which uses the month less 3.
  game.month.awardcount = 12;
}

void define(app::Program& program, void (*make)(LabelGame&)) {
  prepare("new-label", program);
  make(program.label);
  program.scenes.load("MainScene");
}

const Stage kHitLabel("hit-label", app::GameKind::kLabel, "five albums, their videos and a streaming platform",
                      [](app::Program& program) { define(program, make_hit_label); });

const Stage kPayday("streaming-payday", app::GameKind::kLabel, "the platform pays out at the next month step",
                    [](app::Program& program) {
                      prepare("hit-label", program);
                      // The base stops at month 19, so the payment falls in month 20. The scene is
                      // not loaded here, as hit-label has loaded it already.
                      program.label.state.spotify.PaymentDate = program.label.state.tura + 1;
                    });

const Stage kPlatformBuyer("platform-buyer", app::GameKind::kLabel, "cash for the platform and one improvement",
                           [](app::Program& program) {
                             define(program, [](LabelGame& game) {
                               make_contender(game);
                               // These follow make_contender, which sets level 3 and a cash of
                               // 9,000,000 itself.
                               game.label().level = 6;
                               game.label().cash = 202'000'001;
                             });
                           });

const Stage kContender("award-contender", app::GameKind::kLabel, "an album rated 97, in the month of the ceremony",
                       [](app::Program& program) { define(program, make_contender); });

}  // namespace
}  // namespace stages
