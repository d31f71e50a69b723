/*
 * Runs the CEO's skill training as a timed overlay. A start is either refused with a short message
 * or stores the skill, target level and price, then a repeating tick drives the rest: the skill
 * rises at tick 70, and tick 100 stops the repeat and settles the training with the stored price.
 * The skill's position links kCeoSkills, the looks, the price buttons and the sheet's dials.
 */
#include "progression/screens/ceo_training.h"

#include <fmt/core.h>

#include <algorithm>

namespace label {
namespace {

struct TrainingLook {
  engine::Color success;
  engine::Color dial;
  engine::Color background;
};

// Indexed by the skill's position in kCeoSkills, so a new skill needs an entry here too.
constexpr std::array kLooks{
    TrainingLook{{203, 0, 255, 245}, {167, 31, 225, 255}, {47, 245, 237, 230}},
    TrainingLook{{255, 73, 1, 255}, {218, 55, 31, 255}, {235, 42, 0, 230}},
    TrainingLook{{255, 200, 11, 245}, {255, 225, 31, 255}, {236, 121, 0, 230}},
};

constexpr int kLastQuote = 592;
constexpr int kSkillRisesAt = 70;
constexpr int kEndsAt = 100;
// The skill's dial counts up faster and faster.
constexpr std::array kCountUpTicks{10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80, 85, 87, 88, 89, 91, 93, 95, 96, 97};

}  // namespace

CeoTraining::CeoTraining(LabelGame& game, MainPanels& panels)
    : FadingController("CeoTraining"), game_(game), panels_(panels) {
  bind("ImproveStart", &CeoTraining::ImproveStart);
  bind("Help", [this](int skill) { panels_.menu.Help(skill + 1); });
  bind("personalupEXIT", [this] {
    OFF();
    panels_.menu.personalupEXIT();
  });
  mark_unbound(bind("GoalCompletedShow", [this] { panels_.menu.ShowGoalCompleted(); }));
}

void CeoTraining::refresh() {
  sheet.draw(game_);
  for (int skill = 0; skill < ImproveCash.size(); ++skill) {
    const Money cost = training_price(game_.state.ceo.*kCeoSkills.at(skill));
    ImproveCash[skill].set_caption(
        fmt::format("IMPROVE: (${})", game_.numbers.money_conversion(cost, common::kShortBAbove50k)));
  }
}

void CeoTraining::ImproveStart(int skill) {
  // The shown overlay marks a running training; a second start would overwrite its `select`, `max`
  // and `price`.
  if (ImprovePanel.shown()) return;
  const int level = game_.state.ceo.*kCeoSkills.at(skill);
  if (const auto refusal = training_refusal(level, game_.label().cash)) {
    showTextObj3.set(*refusal);
    show_for(showTextObj3, 1.2);
    return;
  }
  select = skill;
  max = level + 1;
  // Kept until finish(), because raise_skill() changes the level before then and a price worked
  // out afterwards would be for the next level.
  price = training_price(level);

  slider_procent.set(0);
  procent.set(0);
  SliderSkill.set(0);
  selectcytat();
  apply_look(skill);
  fade_in(ImprovePanel, 0.5);
  repeat(0.055, 0.034, [this] { sliderstart(); });
}

void CeoTraining::apply_look(int skill) {
  const TrainingLook& look = kLooks.at(skill);
  skillimage.set("Personal/", skill + 1);
  showTextObj2img.set("Personal/", skill + 1);
  showTextObj2.set_color(look.success);
  showTextObj2Text.set("SKILL IMPROVED!");
  SliderSkill.set_color(look.dial);
  ImprovePanelBackground.set_color(look.background);
}

void CeoTraining::selectcytat() { cytat.set(game_.texts().line("cytaty", game_.random().between(0, kLastQuote))); }

void CeoTraining::sliderstart() {
  slider_procent.add(1);
  procent.add(1);
  // The slider starts at 0 and gains 1 per call, so it meets each whole tick once and the equality
  // test below raises the skill once.
  const std::int64_t tick = slider_procent.rounded();
  if (tick == kSkillRisesAt) raise_skill();
  if (tick >= kEndsAt) finish();
  // The binary search needs kCountUpTicks in ascending order. Training from 12 to 13 moves this
  // dial at the first 13 listed ticks, so it stops at tick 87; the 20 entries allow a count of 20
  // at most.
  if (std::ranges::binary_search(kCountUpTicks, tick) && SliderSkill.rounded() < max) SliderSkill.add(1);
}

void CeoTraining::raise_skill() {
  int& level = game_.state.ceo.*kCeoSkills.at(select);
  level = std::min(level + 1, kTopSkill);
  sheet.skills[select].dial.set(level);
}

void CeoTraining::finish() {
  cancel_repeats();
  Signed();
  ImprovePanel.hide();
  if (finish_training(game_, price)) panels_.menu.ShowGoalCompleted();
  // Redraws the improve prices, which depend on the level just reached.
  refresh();
}

void CeoTraining::OFF() {
  showTextObj2.hide();
  showTextObj3.hide();
}

}  // namespace label
