/*
 * Sets up label games around rich labels, star contracts and tours. start_label() loads the main
 * scene before it returns the game, so here the stages change a game whose scene is already open.
 * add_tour_album() builds on it, and the tour stages build on that.
 */
#include "artists/rules/concerts.h"
#include "artists/rules/tours.h"
#include "label_core/rules/factories.h"
#include "label_core/rules/new_game.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

label::LabelGame& start_label(app::Program& program, int level, label::Money cash) {
  label::start_new_game(program.label, {.label_name = "Night Shift Records", .studio_name = "Blue Room Studio"});
  program.label.label().level = level;
  program.label.label().cash = cash;
  program.scenes.load("MainScene");
  return program.label;
}

// In month 20 of a label at level 4, an album released in month 15 with one single.
label::PlytaPtr add_tour_album(app::Program& program) {
  // start_label() begins a new game, so it must run before anything is added; the album, its
  // single and the month would otherwise be lost.
  label::LabelGame& game = start_label(program, 4, 2'000'000);
  label::PlytaPtr album = add_released_album(game);
  album->release_date = 15;
  album->quality = 60;
  album->t1 = 85;
  album->t2 = 45;
  // Takes the first track, so the album needs at least one. The reference points into the album's
  // list of singles and holds until that list grows.
  const label::VideoPtr& single = album->singles.emplace_back(label::new_video(game, album->tracklist.front()));
  single->views = 3'480'000;
  single->star = 74;
  album->video = 1;
  game.state.tura = 20;
  game.label().world[label::kAmerica].star = 7;
  return album;
}

const Stage kRichBeginner("rich-beginner", app::GameKind::kLabel, "a new label with ten million",
                          [](app::Program& program) { start_label(program, 1, 10'000'000); });

const Stage kAllStar("all-star", app::GameKind::kLabel, "a big label with a ten-star performer on a short contract",
                     [](app::Program& program) {
                       label::LabelGame& game = start_label(program, 8, 90'000'000);
                       const label::ArtistPtr star = sign_artist(game, false, 10);
                       // Contract and sales are changed on the signed artist through the pointer
                       // that sign_artist() returns.
                       star->To_End = 1;
                       star->sprzedanych_plyt = 12'400'000;
                       sign_artist(game, true, 6);
                     });

const Stage kTourReady("tour-ready", app::GameKind::kLabel, "a label at level 4 with an album to take on tour",
                       [](app::Program& program) { add_tour_album(program); });

const Stage kOnTour("on-tour", app::GameKind::kLabel, "half-way through a tour of America", [](app::Program& program) {
  label::LabelGame& game = program.label;
  const label::PlytaPtr album = add_tour_album(program);
  // The concerts are drawn for the same album and region that start_tour() is given next.
  label::draw_concerts(game, *album, label::kAmerica);
  label::start_tour(game, album, label::kAmerica, 1'500'000);
  game.requests.CashInfo = {};
  // Runs the tour's own step and not whole months: from month 20 it is called five times, for
  // months 20 to 24, and the game is left in month 25.
  for (; game.state.tura < 25; ++game.state.tura) label::TourAction(game);
});

}  // namespace
}  // namespace stages
