/*
 * Shows the label's identity, certifications and subscribers, and opens its card. start creates
 * the channel and card controllers and writes the name, logo and colour once; wypelnij rewrites
 * the changing figures at start and on each create request. The tutorial opens and closes the card
 * through flags that update takes.
 */
#include "label_main/screens/label_overview.h"

#include <algorithm>
#include <utility>

#include "label_main/screens/label_card.h"
#include "label_main/screens/video_channel.h"

namespace label {
namespace {

constexpr int kFirstMonthWithSummary = 13;

}  // namespace

// Starting from a hidden badge, 0 keeps it hidden, 1 shows it without a number, and 5 shows it
// with "5". This method never hides it.
void WytworniaInfoController::Badge::draw(int albums) {
  if (albums >= 1) show();
  count.set(albums >= 2 ? std::to_string(albums) : "");
}

WytworniaInfoController::WytworniaInfoController(LabelGame& game, MainPanels& panels)
    : FadingController("LabelOverview"), game_(game), panels_(panels) {
  bind("show_level_studio", &WytworniaInfoController::show_level_studio);
  // channel_ is null until start, so the handler looks it up when pressed.
  bind("ytpanel_on", [this] { channel_->ytpanel_on(); });
  bind("open_bank", [this] { panels_.open_bank(); });
  bind("open_worldwide", [this] { panels_.open_worldwide(); });
  bind("open_year_summary", [this] { panels_.open_year_summary(); });
}

void WytworniaInfoController::start() {
  channel_ = spawn<VideoChannel>(panels_.popups, game_, panels_);
  spawn<LabelInfo>(panels_.pop_levelstudio, game_, panels_, [this] { exit_level_studio(); });

  const Wytwornia& label = game_.label();
  name_wytwornia.set(label.name);
  logo.set("Loga/", label.logo);
  kolor.set("Kolory2/", label.kolor);
  wypelnij();
}

void WytworniaInfoController::update() {
  Requests& requests = game_.requests;
  if (std::exchange(requests.WytworniaInfoController.create, false)) wypelnij();
  if (std::exchange(requests.TutoManager.GoToLabelInfo, false)) show_level_studio();
  if (std::exchange(requests.TutoManager.GoToLabelInfoOFF, false)) exit_level_studio();
  // With tura at 12 the button is still off; at 13 it turns on.
  year_summary_.set_interactable(game_.state.tura >= kFirstMonthWithSummary);
}

void WytworniaInfoController::wypelnij() {
  Wytwornia& label = game_.label();
  GoldCds.draw(label.gold);
  PlatiniumCds.draw(label.platinum);
  MultiPlatiniumCds.draw(label.diamond);
  like.set(game_.numbers.FormatNumber(game_.state.yt_subs, common::ShortForm::kC));
  // This caps the stored level itself, not just the star drawn from it.
  label.level = std::min(label.level, kTopLabelLevel);
  level_studio_star.set("star/", label.level);
}

void WytworniaInfoController::show_level_studio() {
  // Without this flag the card would fade in with its earlier contents.
  game_.requests.LabelInfo.create = true;
  fade_in(panels_.pop_levelstudio, 0.7);
}

void WytworniaInfoController::exit_level_studio() { fade_out(panels_.pop_levelstudio, 0.4); }

}  // namespace label
