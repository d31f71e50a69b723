/*
 * Builds the labels that many other stages start from, and opens the main screen on them. The
 * stages form a chain: established-label grows out of new-label, while busy-label, golden-time and
 * subscriber-goal grow out of established-label. A change to make_established therefore reaches
 * all of these, and stages in other files that name it as their base. Albums come from the helpers
 * in label_albums.h, which put cash and golden points back after each release, while totals and
 * the month are written by hand once the albums exist.
 */
#include "label_core/rules/factories.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

void make_established(label::LabelGame& game) {
  // The variable hides the namespace of the same name, except before ::, where C++ looks only for
  // namespaces and types. Hence label::TaskLevel still works below.
  label::Wytwornia& label = game.label();
  label.name = "Night Shift Records";
  label.level = 4;
  // Three years of a label that has sold its albums for a while, with the certifications that they earned.
  for (int album = 0; album < 5; ++album) add_released_album(game, 6, 4);
  label.cash = 48'200'000;
  label.rep = 31;
  label.GoldTimeCurrent = 6;
  label.ScoreAlbums = 1'240;
  // The albums were made while the calendar stood still, so moving the month only now leaves them
  // all released before month 38.
  game.state.tura = 38;
  game.state.RankPlace = 17;
  game.state.yt_subs = 412'000;
  game.state.yt_views = 38'500'000;
  game.state.yt_cash = 250'000;
  // Partly met on purpose of display: reputation is 31 of 40, while the channel's 412,000
  // subscribers are past the 250,000 asked for.
  game.state.TaskLevels = {label::TaskLevel(label::kTaskCopiesSold, 5'000'000),
                           {label::kTaskReputation, 40},
                           {label::kTaskSubscribers, 250'000},
                           {label::kTaskEurope, 5}};
}

// An album, a directed video and a tour.
void keep_busy(label::LabelGame& game) {
  label::QV_GameManager& state = game.state;
  // Needs at least one released album with a track. The video and the tour both belong to this
  // album, not to the one that goes into the studio below.
  const label::PlytaPtr released = state.PLYTY_MOJE_WYDANE.nth(0);
  const label::PlytaPtr album = start_album(game);
  album->stan_procent = 60;
  album->OnPromote = true;
  state.VideoProduction = label::new_video(game, released->tracklist.front());
  // new_video is given only the track, so the link back to its album is made by hand.
  state.VideoProduction->plytaid = released->id;
  state.VideoProduction->budgetlevel = 8;
  state.VideoProduction->progress = 3;
  state.video_use = true;
  state.director = label::Director(game.random(), label::random_person(game), 9, 9, 50'000);
  // Set after the assignment above, which replaces the whole director and would overwrite the
  // flag.
  state.director.use = true;
  state.Tour = {.use = true, .plyta = released, .end = 3};
  // start_album leaves its requests in place, unlike add_released_album, which restores the
  // earlier ones.
  game.requests = {};
}

const Stage kEstablished("established-label", app::GameKind::kLabel, "level 4, five albums and a video channel",
                         [](app::Program& program) {
                           prepare("new-label", program);
                           make_established(program.label);
                           program.scenes.load("MainScene");
                         });

const Stage kBusy("busy-label", app::GameKind::kLabel, "an album, a video and a tour under way",
                  [](app::Program& program) {
                    prepare("established-label", program);
                    keep_busy(program.label);
                    program.scenes.load("MainScene");
                  });

const Stage kRecording("recording-label", app::GameKind::kLabel, "a new label with its first album in the studio",
                       [](app::Program& program) {
                         prepare("new-label", program);
                         // start_album returns the album in production, so its stage of work can
                         // be moved on directly.
                         start_album(program.label)->stan = 2;
                         program.label.requests = {};
                         program.scenes.load("MainScene");
                       });

const Stage kGolden("golden-time", app::GameKind::kLabel, "a top-level label whose golden time begins",
                    [](app::Program& program) {
                      prepare("established-label", program);
                      label::Wytwornia& label = program.label.label();
                      label.name = "The Worldwide Music Corporation";
                      label.level = 10;
                      // Survives the loop below, because add_released_album restores the cash it
                      // found, even when that is a debt.
                      label.cash = -1'234'567'890;
                      // Hits by the stars that a label of this level is offered, certified as they sell.
                      for (int album = 0; album < 3; ++album) add_released_album(program.label, 10, 6);
                      // Follows the albums, which thus sell with the base's 6 points, and makes
                      // the current points equal to the maximum, where golden time begins.
                      label.GoldTimeCurrent = label.GoldTimeMax;
                      program.label.state.tura = 238;
                      program.scenes.load("MainScene");
                    });

const Stage kSubscriberGoal("subscriber-goal", app::GameKind::kLabel, "one channel promotion completes the goal",
                            [](app::Program& program) {
                              prepare("established-label", program);
                              // The goal is filled in by hand rather than drawn. The base has
                              // 412,000 subscribers, so 8,000 are missing. The amount appears both
                              // in the name and in ilosc, and the two must be changed together.
                              label::Goal& goal = program.label.label().zadanie;
                              goal.name = "SUBSCRIBERS: 420K";
                              goal.type = 13;
                              goal.time = 5;
                              goal.ilosc = 420'000;
                              program.scenes.load("MainScene");
                            });

}  // namespace
}  // namespace stages
