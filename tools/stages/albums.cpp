/*
 * Sets up label games that stand shortly before or after some event in an album's life. Each stage
 * goes through album_stage(), which starts a new game, sets the level, lets a small function
 * change the game and loads the main scene last, so the scene opens on a finished setup. The two
 * release stages share bring_to_release() and differ in level, decade and golden time.
 */
#include "label_core/rules/new_game.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

// A label at `level` that `prepare` works on before the main screen opens.
Stage album_stage(const std::string& name, std::string description, int level, void (*prepare)(label::LabelGame&)) {
  return {name, app::GameKind::kLabel, std::move(description), [level, prepare](app::Program& program) {
            label::start_new_game(program.label,
                                  {.label_name = "Night Shift Records", .studio_name = "Moonlight Studio"});
            program.label.label().level = level;
            prepare(program.label);
            program.scenes.load("MainScene");
          }};
}

// Signs two artists of equal stars, the performer first and then the producer.
void sign_pair(label::LabelGame& game, int stars) {
  for (const bool producer : {false, true}) sign_artist(game, producer, stars);
}

// The studio's quality and the specialist are in place by the time finish_album() runs; the sales
// figure is doubled after it, on the finished album.
void bring_to_release(label::LabelGame& game) {
  label::Plyta& album = *start_album(game, 10);
  game.state.studio_1->quality_for(album.typ) = 10;
  game.label().employee[0] = label::Employeer(label::kRecordSpecialist);
  game.label().employee[0].level = 5;
  finish_album(game);
  album.Do_sprzedania *= 2;  // enough for a certification in the first month
  // Drops whatever messages the setup has left, so that they do not greet the player.
  game.state.Messages.clear();
  game.label().GoldTimeMax = 100;  // or the release would start golden time
}

const Stage kFirstAlbum = album_stage("first-album", "a new label with a performer and a producer", 1,
                                      [](label::LabelGame& game) { sign_pair(game, 3); });

const Stage kStarCast =
    album_stage("star-cast", "a rich label with several stars and a sponsor's offer", 4, [](label::LabelGame& game) {
      // Three pairs, so six artists: a performer and a producer each at 10, 8 and 6 stars.
      for (const int stars : {10, 8, 6}) sign_pair(game, stars);
      add_released_album(game, 4);
      game.state.patronat = 2;
      game.label().cash = 12'400'000;
    });

// The stage of work is set directly, so no months have to be played to reach the decision.
const Stage kAlbumDecision =
    album_stage("album-decision", "an album one month before the decision to publish it", 2,
                [](label::LabelGame& game) { start_album(game)->stan = label::kDecisionStage; });

const Stage kPreorder =
    album_stage("preorder", "a level-3 label whose album is ready for pre-orders", 3, [](label::LabelGame& game) {
      label::Plyta& album = *start_album(game);
      album.stan = label::kFinishedStage;
      album.stan_procent = 99;
      album.popularity = 50;
    });

const Stage kAlbumRelease = album_stage("album-release", "a hit that the next month releases", 7, bring_to_release);

const Stage kGoldenRelease =
    album_stage("golden-release", "the same in golden time, in the second campaign", 2, [](label::LabelGame& game) {
      // Decade and golden time come before bring_to_release(), so the album is started and
      // finished under them.
      game.state.decade = label::kCampaign2000s;
      game.label().GoldenTime = true;
      bring_to_release(game);
    });

}  // namespace
}  // namespace stages
