/*
 * Sets up a label with albums to shoot videos for and, on top of it, a month with ten award
 * nominees. The second stage also runs a frame, so that the scene's start is over before its
 * nominees are put in for good.
 */
#include "label_core/rules/new_game.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

const Stage kVideoReady("video-ready", app::GameKind::kLabel,
                        "level 3 in month 20, with two albums to shoot videos for", [](app::Program& program) {
                          label::LabelGame& game = program.label;
                          label::start_new_game(game, {.label_name = "Night Shift Records"});
                          game.label().level = 3;
                          game.label().cash = 10'000'000;
                          game.label().FirstTimeGoldenTime = game.label().FirstTimeBoxOffice = true;
                          game.state.tura = 20;
                          add_released_albums(game, 2);
                          program.scenes.load("MainScene");
                        });

const Stage kVideoAwards("video-awards", app::GameKind::kLabel, "the video awards, held when this month ends",
                         [](app::Program& program) {
                           prepare("video-ready", program);
                           label::MonthLedger& month = program.label.month;
                           month.awardcount = 10;
                           for (int place = 0; place < 10; ++place) {
                             // Takes its name from last year's singles, so that list must hold at
                             // least ten entries.
                             label::PlytaSprzedaz& nominee = month.VideoAwardsList.emplace_back(
                                 program.label.state.LastYearSinglesViews.at(place).name, 0);
                             // Falls by 61.7 million a place, from 940 million at place 0 through
                             // 816.6 million at place 2 to 384.7 million at place 9, so the list
                             // is already in descending order.
                             nominee.AllSold = 940'000'000 - 61'700'000 * place;
                             nominee.MyCD = place == 2;
                           }
                           // The month driver empties the nominees when its scene starts.
                           const label::MarketList nominees = month.VideoAwardsList;
                           // Starts the scene that video-ready loaded. The nominees have to be
                           // copied before this call and restored after it, or the list would be
                           // left empty.
                           program.scenes.frame(0);
                           month.VideoAwardsList = nominees;
                         });

}  // namespace

}  // namespace stages
