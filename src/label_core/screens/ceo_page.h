#pragma once

#include <array>

#include "engine/widgets.h"
#include "label_core/rules/new_game.h"

namespace label {

// The page on which the player names the CEO, picks an avatar and shares out the skill points.
class CeoPage final : public engine::Group {
 public:
  CeoPage(engine::Group* owner, std::string name);

  // Hides the page and forgets the avatar and the points given.
  void reset();
  // Shows it for the label that the wizard has described.
  void open(const NewGameSettings& settings);
  void write_choices(NewGameSettings& settings) const;
  [[nodiscard]] bool has_points_left() const { return points > 0; }

  void next_ceo() { pick_avatar(AvatarCeoSelect + 1); }
  void back_ceo() { pick_avatar(AvatarCeoSelect - 1); }
  void ResetPoints() { PersonalSet(); }

  static constexpr engine::Range kSkillRange{0, 20, true};
  engine::Dial PersonalNegotiate{this, "PersonalNegotiate", kSkillRange};
  engine::Dial PersonalMarketing{this, "PersonalMarketing", kSkillRange};
  engine::Dial PersonalRecord{this, "PersonalRecord", kSkillRange};  // production
  engine::Text PersonalPoints{this, "PersonalPoints"};
  engine::Text PersonalLabelName{this, "PersonalLabelName"};
  engine::Image PersonalLogo{this, "PersonalLogo"};
  engine::Image AvatarCeo{this, "AvatarCeo"};
  engine::InputField CeoName{this, "CeoName"};
  engine::Toggle TutorialStart{this, "TutorialStart"};

 private:
  static constexpr int kSkillPoints = 25;

  void PersonalSet();
  void personal_change();
  void pick_avatar(int avatar);
  [[nodiscard]] bool accepts_drag(const engine::Dial& skill, double candidate) const;

  std::array<engine::Dial*, 3> skills_{&PersonalNegotiate, &PersonalMarketing, &PersonalRecord};
  bool offers_tutorial_ = false;
  int AvatarCeoSelect = 1;
  engine::Handler* next_ceo_ = nullptr;
  engine::Handler* back_ceo_ = nullptr;
  int points = kSkillPoints;  // still to give; one long drag can take it below zero
};

}  // namespace label
