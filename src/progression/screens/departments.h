/*
 * Declares the two controllers behind the marketing departments, one for opening a new one and one
 * for managing an existing one. Both work on the label's data through the shared game and tell the
 * same MarketingController when its figures need redrawing. The details controller remembers only
 * a position, so its department is looked up anew on each use.
 */
#pragma once

#include "progression/screens/marketing_panel.h"

namespace label {

// The choice of a network for a new department.
class NetworkChooser final : public engine::Controller {
 public:
  NetworkChooser(LabelGame& game, MainPanels& panels, MarketingController& marketing);

  // Offers the networks that are not open yet.
  void OpenDepartmentMethod();

 private:
  struct Offer : engine::Group {
    using Group::Group;

    engine::Image avatar{this, "avatar"};
    engine::Text name{this, "name"};
    engine::Text price{this, "price"};
    engine::Button OpenDepartmentButton{this, "OpenDepartmentButton"};
  };

  void OpenDepartment(int network);

  LabelGame& game_;
  MainPanels& panels_;
  MarketingController& marketing_;

  // One row per network, in the order of kSocialNetworks; OpenDepartmentMethod() fills them.
  engine::Array<Offer> offers{this, "offers", kDepartmentCount};
};

// One department: its budget and its improvement.
class DepartmentDetails final : public engine::Controller {
 public:
  DepartmentDetails(LabelGame& game, MarketingController& marketing);

  // `slot` is a position in Wytwornia::MarketingDepartment.
  void OpenDeparmentInfo(int slot);

 private:
  // Valid only while `selector` is a position in the label's list; OpenDeparmentInfo() sets it.
  Marketing& department() { return game_.label().MarketingDepartment.at(selector); }

  void SliderChange();
  void write_budget();
  void CloseDeparmentInfo();
  void ImproveDepartment();
  void ImproveSliderAdd();

  LabelGame& game_;
  MarketingController& marketing_;
  int selector = 0;

  engine::Panel DepartmentInfo{this, "DepartmentInfo", engine::kHidden};
  DepartmentCard card{this, "card"};
  engine::Text DepartmentInfo_Level{this, "DepartmentInfo_Level"};
  engine::Button DepartmentInfo_CostImprove{this, "DepartmentInfo_CostImprove"};
  // The range here is only a start value, replaced whenever a department is opened.
  engine::Slider DepartmentInfoSlider{this, "DepartmentInfoSlider", {0, 1, true}};
  engine::Text DepartmentInfoSliderText{this, "DepartmentInfoSliderText"};
  // While shown, it also blocks another improvement.
  engine::Panel ImprovePanel{this, "ImprovePanel", engine::kHidden};
  engine::Dial ImproveSlider{this, "ImproveSlider", {0, 100, true}, engine::Dial::TextFormat::kPercent};
};

}  // namespace label
