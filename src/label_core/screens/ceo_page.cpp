/*
 * Runs the CEO page of the new game wizard: open fills it from the settings, the dials and avatar
 * buttons change it, and write_choices copies the result back. Any change to a dial recounts the
 * points, which in turn decide whether accepts_drag lets a skill rise.
 */
#include "label_core/screens/ceo_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace label {
namespace {

constexpr int kAvatars = 10;
constexpr double kFirstSkill = 5;
constexpr double kHighestSkill = 15;

}  // namespace

CeoPage::CeoPage(engine::Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {
  // Kept because pick_avatar switches these handlers on and off; both must be bound before it
  // first runs.
  next_ceo_ = &bind("next_ceo", &CeoPage::next_ceo);
  back_ceo_ = &bind("back_ceo", &CeoPage::back_ceo);
  bind("ResetPoints", &CeoPage::ResetPoints);
  for (engine::Dial* skill : skills_) {
    skill->on_change = [this] { personal_change(); };
    skill->accepts_drag = [this, skill](double candidate) { return accepts_drag(*skill, candidate); };
  }
}

void CeoPage::reset() {
  hide();
  pick_avatar(1);
  points = kSkillPoints;
}

void CeoPage::open(const NewGameSettings& settings) {
  show();
  PersonalLogo.set("Loga/", settings.logo);
  PersonalLabelName.set(label_name_or_default(settings.label_name) + " \nCEO");
  // Must be set before PersonalSet, which reads it. ResetPoints uses it again later.
  offers_tutorial_ = settings.decade == kBaseCampaign;
  PersonalSet();
}

void CeoPage::write_choices(NewGameSettings& settings) const {
  settings.ceo_name = CeoName.get();
  settings.avatar = AvatarCeoSelect;
  settings.negotiation = static_cast<int>(PersonalNegotiate.rounded());
  settings.marketing = static_cast<int>(PersonalMarketing.rounded());
  settings.production = static_cast<int>(PersonalRecord.rounded());
  settings.tutorial = TutorialStart.get();
}

void CeoPage::PersonalSet() {
  // Three skills at 5 use 15 of the 25 points and leave 10.
  for (engine::Dial* skill : skills_) skill->set(kFirstSkill);
  TutorialStart.set(offers_tutorial_);
  TutorialStart.set_interactable(offers_tutorial_);
}

void CeoPage::personal_change() {
  double left = kSkillPoints;
  for (engine::Dial* skill : skills_) {
    // The dial reaches 20, but a skill stops at 15.
    if (skill->get() > kHighestSkill) skill->set(kHighestSkill);
    left -= skill->get();
  }
  points = static_cast<int>(std::nearbyint(left));
  // A negative remainder is shown as 0, while points keeps it.
  PersonalPoints.set("Available points: " + std::to_string(std::max(points, 0)));
}

void CeoPage::pick_avatar(int avatar) {
  AvatarCeoSelect = std::clamp(avatar, 1, kAvatars);
  back_ceo_->set_available(AvatarCeoSelect > 1);
  next_ceo_->set_available(AvatarCeoSelect < kAvatars);
  AvatarCeo.set("Avatar/", AvatarCeoSelect);
}

bool CeoPage::accepts_drag(const engine::Dial& skill, double candidate) const {
  // The dial runs clockwise from the bottom, so a knob pulled past zero would land in its upper half.
  if (skill.get() < 2 && candidate > skill.maximum() / 2) return false;
  // With no points left a skill can still be lowered, which frees points for another.
  return has_points_left() || candidate <= skill.get();
}

}  // namespace label
