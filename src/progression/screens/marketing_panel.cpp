/*
 * Fills the marketing view from the label's stored state and passes its buttons on to three
 * windows. start() spawns those windows before the first set(), which may call into one of them;
 * later redraws come through a request flag that update() clears as it reads it.
 */
#include "progression/screens/marketing_panel.h"

#include <fmt/core.h>

#include <utility>

#include "progression/screens/campaign_window.h"
#include "progression/screens/departments.h"

namespace label {

MarketingController::MarketingController(LabelGame& game, MainPanels& panels)
    : Controller("MarketingView"), game_(game), panels_(panels) {
  // The windows do not exist yet, so the handlers capture this and look up the pointers only when
  // they run.
  bind("ShowNewSocialMedia", [this] {
    panels_.ShowNewSocialMedia();
    chooser_->OpenDepartmentMethod();
  });
  bind("OpenDeparmentInfo", [this](int slot) { details_->OpenDeparmentInfo(slot); });
  bind("NewCampaignOpen", [this] { campaigns_->NewCampaignOpen(); });
}

void MarketingController::start() {
  chooser_ = spawn<NetworkChooser>(panels_.NewSocialMedia, game_, panels_, *this);
  details_ = spawn<DepartmentDetails>(panels_.popups, game_, *this);
  campaigns_ = spawn<CampaignWindow>(panels_.popups, game_, *this);
  set();
}

void MarketingController::update() {
  if (std::exchange(game_.requests.MarketingController.update, false)) set();
}

void MarketingController::set() {
  const auto& departments = game_.label().MarketingDepartment;
  // The first department alone decides whether a campaign can be opened from here.
  NewCampaignPanel.set_shown(departments.front().use);
  for (int slot = 0; slot < kDepartmentCount; ++slot) {
    const Marketing& department = departments.at(slot);
    MarketingPanel[slot].set_shown(department.use);
    if (department.use) MarketingPanel[slot].draw(game_, department);
  }
  write_totals("$");
  show_running_campaign();
}

void MarketingController::write_totals(std::string_view currency) {
  const Money budget = ALLbudget_return(game_.label());
  const int power = MarketingPowerCount(budget);
  BudgetText.set(fmt::format("BUDGET: {}{}/ROUND", currency, marketing_amount(game_, budget)));
  MarketingPowerText.set(fmt::format("MARKETING POWER:    {}/100", power));
  MarketingPowerSlider.set(power);
}

void MarketingController::show_running_campaign() {
  const Wytwornia& label = game_.label();
  // Zero still counts as a running campaign; only a negative count, such as -1, hides the panel
  // and returns before the promoted album or video is read.
  ProductPromote.set_shown(label.PromoteCount >= 0);
  if (!ProductPromote.shown()) return;
  campaigns_->NewCampaignClose();
  PromoSlider.set(label.PromoteCount);

  // The album's own flag chooses the picture, so exactly one of the two is shown.
  const bool album = label.PlytaPromote->OnPromote;
  ProductPromoteAlbum.set_shown(album);
  ProductPromoteVideo.set_shown(!album);
  if (album) {
    ProductPromoteAlbum.draw(*label.PlytaPromote, label);
  } else {
    draw_campaign_video(ProductPromoteVideo, *label.VideoPromote);
  }
}

}  // namespace label
