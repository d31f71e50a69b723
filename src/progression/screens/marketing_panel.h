/*
 * Keeps the marketing view's widgets together with the windows that it opens. set() redraws the
 * whole view and calls write_totals() on the way, which can also be called alone to refresh just
 * the budget and the power.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/controller.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"
#include "progression/rules/marketing.h"
#include "progression/screens/marketing_widgets.h"

namespace label {

class CampaignWindow;
class DepartmentDetails;
class NetworkChooser;

// The departments' cards, their total budget and the running campaign.
class MarketingController final : public engine::Controller {
 public:
  MarketingController(LabelGame& game, MainPanels& panels);

  // Redraws everything.
  void set();
  // From the budgets as they are stored.
  void write_totals(std::string_view currency = "");

 private:
  void start() override;
  void update() override;

  void show_running_campaign();

  LabelGame& game_;
  MainPanels& panels_;
  // Null until start() has run; set() needs campaigns_ as soon as a campaign is running.
  std::shared_ptr<NetworkChooser> chooser_;
  std::shared_ptr<DepartmentDetails> details_;
  std::shared_ptr<CampaignWindow> campaigns_;

  // A card's index is its department's slot, and set() shows only the cards in use.
  engine::Array<DepartmentCard> MarketingPanel{this, "MarketingPanel", kDepartmentCount, engine::kHidden};
  engine::Text BudgetText{this, "BudgetText"};
  engine::Text MarketingPowerText{this, "MarketingPowerText"};
  engine::Slider MarketingPowerSlider{this, "MarketingPowerSlider", {0, 100, true}};
  engine::Button NewCampaignPanel{this, "NewCampaignPanel", engine::kHidden};
  engine::Panel ProductPromote{this, "ProductPromote", engine::kHidden};
  AlbumCover ProductPromoteAlbum{this, "ProductPromoteAlbum", engine::kHidden};
  VideoStill ProductPromoteVideo{this, "ProductPromoteVideo", engine::kHidden};
  // Takes the label's count as it is; a negative one never gets here, since the panel is hidden
  // first.
  engine::Slider PromoSlider{this, "PromoSlider", {0, kCampaignMonths, true}};
};

}  // namespace label
