/*
 * Declares the headquarters view: its widgets, the handlers behind its buttons and the helpers
 * that redraw it. start() draws everything once, and from then on update() redraws on request.
 * Each widget is constructed with its owner and a name, and those marked kHidden stay out of sight
 * until a handler or a redraw shows them.
 */
#pragma once

#include <string>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_main/screens/specialists.h"

namespace label {

// The studio tab's management view: the headquarters with its improvement panel, and the specialists' slots.
class ManagementStudio final : public common::FadingController {
 public:
  // One specialist's place. set_studio3() shows either the card or the locked text, never both.
  struct Slot : engine::Group {
    using Group::Group;

    engine::Panel card{this, "card"};
    engine::Text locked{this, "locked"};  // stands in the card's place while the headquarters is too small
    SpecialistFace face{this, "face"};
    engine::Image EmployerStar{this, "EmployerStar"};
  };

  // Keeps a reference to the game and hands the specialists to a button binding, so both must
  // outlive the view.
  ManagementStudio(LabelGame& game, EmploerSetInfo& specialists);

  void headquater();
  void headquaterOFF();
  void headquaterStartImprove();

  engine::Widget PanelHeadQuater{this, "PanelHeadQuater"};  // coloured by level
  engine::Panel HeadquaterInfoPanel{this, "HeadquaterInfoPanel"};
  engine::Image HeadquaterStar{this, "HeadquaterStar"};
  engine::Text HeadquaterPrice{this, "HeadquaterPrice"};
  // Takes turns with HeadquaterInfoPanel: Headquater_set() shows exactly one of them.
  engine::Panel HeadquaterOnRebuild{this, "HeadquaterOnRebuild", engine::kHidden};
  engine::Text HeadquaterOnRebuildText{this, "HeadquaterOnRebuildText"};
  engine::Text ManagmentPrice{this, "ManagmentPrice"};
  engine::Text EmployerPoints{this, "EmployerPoints", engine::kHidden};
  // set_studio3() reads label.employee at each of these positions, so that list needs at least as
  // many entries.
  engine::Array<Slot> employers{this, "employers", kSpecialistKinds};
  engine::Text showTextObj3{this, "showTextObj3", engine::kHidden};  // the message line

  engine::Panel HeadquaterImprovePanel{this, "HeadquaterImprovePanel", engine::kHidden};
  engine::Widget HeadQuaterBackground{this, "HeadQuaterBackground"};  // coloured by level
  engine::Image HeadquaterStarImp{this, "HeadquaterStarImp"};
  engine::Text HeadquaterPriceImp{this, "HeadquaterPriceImp"};
  engine::Image HeadquaterStarImpAfter{this, "HeadquaterStarImpAfter"};
  engine::Text HeadquaterPriceImpAfter{this, "HeadquaterPriceImpAfter"};
  engine::Panel HeadquoaterNewPoints{this, "HeadquoaterNewPoints"};
  engine::Panel NewEmployerSpace{this, "NewEmployerSpace"};
  engine::Text HeadquaterRequirements{this, "HeadquaterRequirements"};
  engine::Button HeadquaterImproveButton{this, "HeadquaterImproveButton"};

 private:
  // Draws at once, without waiting for a refresh request.
  void start() override { set_studio3(); }
  void update() override;
  void set_studio3();
  void Headquater_set();
  // Call it only below the top level, because it also shows the level after the present one.
  void fill_improvement_panel();
  void refuse(std::string_view reason);
  std::string dollars(Money amount) const;
  std::string per_round(Money amount) const { return dollars(amount) + "/ROUND"; }

  LabelGame& game_;
};

}  // namespace label
