#include <algorithm>

#include "label_core/rules/new_game.h"
#include "label_core/rules/score_requests.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

// Each rival is a game of its own, with its own artists and albums, so that the album ranking is not one album
// twelve times.
void upload_rival(label::LabelGame& rival, int number) {
  label::start_new_game(rival, {.label_name = rival.texts().line("teams", number) + " Records"});
  rival.state.GameID = number;
  // The market offers a label artists of up to two stars above its level.
  const int stars = 3 + number * 3 % 8;
  rival.label().level = std::max(stars - 2, 1);
  for (int album = 0; album <= number % 3; ++album) add_released_album(rival, stars, 1 + (number + album) % 4);
  rival.label().ScoreAlbums = 730 * number;
  rival.services().http.send(label::upload_request(rival), [](const engine::HttpReply&) {});
}

const Stage kRankedLabel("ranked-label", app::GameKind::kLabel, "an established label among a dozen uploaded rivals",
                         [](app::Program& program) {
                           prepare("established-label", program);
                           label::LabelGame rival = program.label;
                           for (int number = 1; number <= 12; ++number) upload_rival(rival, number);
                         });

}  // namespace
}  // namespace stages
