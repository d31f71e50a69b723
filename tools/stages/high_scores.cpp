#include "label_core/rules/score_requests.h"
#include "stages/stage.h"

namespace stages {
namespace {

const Stage kRankedLabel("ranked-label", app::GameKind::kLabel, "an established label among a dozen uploaded rivals",
                         [](app::Program& program) {
                           prepare("established-label", program);
                           label::LabelGame rival = program.label;
                           for (int number = 1; number <= 12; ++number) {
                             rival.state.GameID = number;
                             rival.label().name = rival.texts().line("teams", number) + " Records";
                             rival.label().ScoreAlbums = 730 * number;
                             rival.services().http.send(label::upload_request(rival), [](const engine::HttpReply&) {});
                           }
                         });

}  // namespace
}  // namespace stages
