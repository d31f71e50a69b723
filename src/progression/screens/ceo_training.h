#pragma once

#include "common/fading_controller.h"
#include "label_core/screens/main_panels.h"
#include "progression/screens/ceo_sheet.h"

namespace label {

// The pop-up in which the CEO's skills are trained, and the overlay of a running training.
class CeoTraining final : public common::FadingController {
 public:
  CeoTraining(LabelGame& game, MainPanels& panels);

  void refresh();

  CeoSheet sheet{this, "sheet"};

 private:
  // `skill` is a position in kCeoSkills.
  void ImproveStart(int skill);
  void apply_look(int skill);
  void selectcytat();
  void sliderstart();  // one tick
  void raise_skill();
  void finish();
  void Signed() { show_for(showTextObj2, 1.1); }
  void OFF();

  LabelGame& game_;
  MainPanels& panels_;
  int select = 0;  // the skill in training
  int max = 0;     // its level afterwards
  Money price = 0;

  engine::Array<engine::Button> ImproveCash{this, "ImproveCash", sheet.skills.size()};
  engine::Text showTextObj3{this, "showTextObj3", engine::kHidden};   // the refusal
  engine::Panel showTextObj2{this, "showTextObj2", engine::kHidden};  // the success line
  engine::Text showTextObj2Text{this, "showTextObj2Text"};
  engine::Image showTextObj2img{this, "showTextObj2img"};

  engine::Panel ImprovePanel{this, "ImprovePanel", engine::kHidden};
  engine::Image ImprovePanelBackground{this, "ImprovePanelBackground"};
  engine::Image skillimage{this, "skillimage"};
  engine::Text cytat{this, "cytat"};
  engine::Slider slider_procent{this, "slider_procent", {0, 100, true}};
  engine::Dial procent{this, "procent", {0, 100, true}, engine::Dial::TextFormat::kPercent};
  engine::Dial SliderSkill{this, "SliderSkill", kSkillDialRange};
};

}  // namespace label
