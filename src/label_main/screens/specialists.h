#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_main/rules/specialists.h"

namespace label {

// A specialist's portrait, title and name; or an empty slot's invitation to hire.
struct SpecialistFace : engine::Group {
  using Group::Group;

  void fill(const Employeer& specialist);

  engine::Image Avatar{this, "Avatar"};
  engine::Widget HeadPanel{this, "HeadPanel"};  // the band in the kind's colour
  engine::Text HeadPanelText{this, "HeadPanelText"};
  engine::Text EmployerName{this, "EmployerName"};
};

// The three pop-ups behind a specialist's slot: the candidates, a specialist's bonuses, and the quote after a
// promotion.
class EmploerSetInfo final : public common::FadingController {
 public:
  struct Candidate : engine::Group {
    using Group::Group;

    SpecialistFace face{this, "face"};
    engine::Text bonus{this, "bonus"};
    engine::Button Select{this, "Select"};
  };
  struct Bonus : engine::Group {
    using Group::Group;

    engine::Text Skill{this, "Skill"};
    engine::Button SkillImage{this, "SkillImage"};  // the row's marker, selected once its level is reached
  };

  explicit EmploerSetInfo(LabelGame& game);

  // Slots and kinds count from 1.
  void ShowSelectEmployers(int slot);
  void SelectEmployer(int kind);
  void ExitSelectEmployers();
  void ImproveEmployer();
  void ExitCytat();

  engine::Panel SelectEmployerPanel{this, "SelectEmployerPanel", engine::kHidden};
  engine::Array<Candidate> candidates{this, "candidates", kSpecialistKinds};

  engine::Panel EmployerInfoPanel{this, "EmployerInfoPanel", engine::kHidden};
  SpecialistFace employer{this, "employer"};
  engine::Array<Bonus> bonuses{this, "bonuses", kTopSpecialistLevel};

  engine::Panel Cytat{this, "Cytat", engine::kHidden};  // the quote
  engine::Text CytatText{this, "CytatText"};
  engine::Image CytatAvatar{this, "CytatAvatar"};

 private:
  void ShowEmployerListAction();
  void ShowEmployerInfo();
  void ImprovedEmployer();
  const Employeer& shown_specialist() const { return game_.label().employee.at(EmployerSelect - 1); }

  LabelGame& game_;
  int EmployerSelect = 1;  // the slot that the info panel shows
};

}  // namespace label
