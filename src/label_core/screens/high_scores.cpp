/*
 * Shows online rankings by campaign, tab and page. Each choice runs down the same chain:
 * SelectDecade calls select_tab, which calls turn_to(1), which sends the request whose reply
 * show_reply prints. A new campaign or tab therefore starts again at page 1.
 */
#include "label_core/screens/high_scores.h"

#include <fmt/core.h>

#include "engine/strings.h"
#include "label_core/rules/score_requests.h"

namespace label {
namespace {

constexpr std::array kCampaignCaptions{"2020", "2000s", "1990s"};
constexpr std::array kTabPictures{"technology/managmentOffice", "technology/cd", "special/2", "technology/stream"};
constexpr engine::Color kChosenCampaign{137, 0, 65};
// In characters; a reply this short counts as empty and shows "No data".
constexpr int kLongestEmptyReply = 4;

// The others keep the layout's own dark colour.
void mark(const engine::Array<engine::Button>& buttons, int chosen, engine::Color color) {
  for (int at = 0; at < buttons.size(); ++at) buttons[at].set_color(at == chosen ? std::optional(color) : std::nullopt);
}

}  // namespace

HighScores::HighScores(LabelGame& game, engine::Particles& Particle_1)
    : FadingController("HighScores"), game_(game), menu_particles_(Particle_1) {
  bind("HighscoreOFF", &HighScores::HighscoreOFF);
  bind("SelectDecade", &HighScores::SelectDecade);
  bind("select_tab", &HighScores::select_tab);
  bind("NextHighScore", &HighScores::NextHighScore);
  bind("BackHighScore", &HighScores::BackHighScore);
}

void HighScores::global_results() {
  fade_in(highscores, 1.5);
  menu_particles_.hide();
  Particle_3.show();
  // Set before SelectDecade, which reopens whichever tab is stored here.
  HighscoreHeaderSelected = common::Ranking::kLabels;
  SelectDecade(kBaseCampaign);
}

void HighScores::HighscoreOFF() {
  menu_particles_.show();
  Particle_3.hide();
  fade_out(highscores, 0.4);
}

void HighScores::SelectDecade(int campaign) {
  DecadeSelected = campaign;
  // at() throws for a campaign without a caption.
  DecadeSelectedText.set(kCampaignCaptions.at(static_cast<std::size_t>(campaign)));
  mark(HighscoreDecade, campaign, kChosenCampaign);
  select_tab(static_cast<int>(HighscoreHeaderSelected));
}

void HighScores::select_tab(int tab) {
  HighscoreHeaderSelected = common::kRankings.at(static_cast<std::size_t>(tab));
  HighscoreImage.set(kTabPictures.at(static_cast<std::size_t>(tab)));
  mark(tabs, tab, engine::kRed);
  turn_to(1);
}

void HighScores::turn_to(int page) {
  const int last_page = common::pages_of(HighscoreHeaderSelected);
  // Leaves the page as it is and sends nothing, so stepping past either end has no effect.
  if (page < 1 || page > last_page) return;
  page_ = page;
  page_number.set(fmt::format("{} / {}", page, last_page));
  HighscoreBackButton.set_interactable(page > 1);
  HighscoreNextButton.set_interactable(page < last_page);

  // Neither old rows nor a late reply may stand under this page's heading.
  highscore.set("");
  highscore2.set("");
  // Each request remembers its own number. If request 2 is sent before reply 1 arrives, that reply
  // finds newest_request_ at 2 and is dropped, whatever order the replies come in.
  game_.services().http.send(ranking_request(DecadeSelected, HighscoreHeaderSelected, page),
                             while_alive([this, request = ++newest_request_](const engine::HttpReply& reply) {
                               if (request == newest_request_) show_reply(reply);
                             }));
}

void HighScores::show_reply(const engine::HttpReply& reply) {
  game_.services().device.log(reply.error.value_or(reply.text));
  if (reply.error) {
    // Errors go to highscore on every tab; turn_to has already blanked both texts, so no rows
    // stand beside them.
    highscore.set(failure_text(reply));
    return;
  }
  engine::Text& page = HighscoreHeaderSelected == common::Ranking::kLabels ? highscore : highscore2;
  // Ranks run on across pages: page 1 starts at 1, and page 2 at kEntriesOnAPage + 1.
  const int first_rank = (page_ - 1) * common::kEntriesOnAPage + 1;
  page.set(engine::count_characters(reply.text) <= kLongestEmptyReply ? "No data"
                                                                      : placed_entries(reply.text, first_rank));
  scroll.set(1);
}

}  // namespace label
