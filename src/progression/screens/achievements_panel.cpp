/*
 * Lists the achievements and pays out those that are won, in cash or in score. Show hides the
 * menu's effects and fills the list and totals, and Exit brings the effects back. Each row reads
 * its entry by row number and sends a tap back to the controller. A collection checks can_collect,
 * starts its effects, records the result in the game and then rewrites the totals, while routines
 * hide the effects later.
 */
#include "progression/screens/achievements_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/lists.h"
#include "progression/rules/achievements.h"

namespace label {
namespace {

constexpr float kRowHeight = 80;
// CollectAction pays cash up to this amount and shows score above it, while the rows ask
// pays_cash. The two must agree on the same achievements, or a row promises the wrong reward.
constexpr int kMostPointsPaidAsCash = 10;

class AchievementRow final : public common::DynamicHeightCell {
 public:
  AchievementRow(const LabelGame& game, AchievementsController& owner) : game_(game), owner_(owner) {}

  void draw() override {
    const Achievements& entry = game_.AchievementsList.at(static_cast<std::size_t>(rowNumber));
    SetText(entry);
    CheckIt(entry);
  }
  void tap() override { owner_.Collect(rowNumber); }

 private:
  void SetText(const Achievements& entry) {
    Achievement.set(entry.name);
    reward.set(pays_cash(rowNumber) ? "$5M - $10M" : fmt::format("+{} SCORE", achievement_points(rowNumber)));
  }

  void CheckIt(const Achievements& entry) {
    // The button stays visible until the reward is collected, but reacts only once can_collect
    // allows it.
    AchievementCollect.set_interactable(can_collect(game_, rowNumber));
    AchievementCollect.set_shown(!entry.Collected);
    AchievementRound.set(entry.Collected ? fmt::format("ROUND: {}", entry.Round) : "");
  }

  const LabelGame& game_;
  AchievementsController& owner_;
  engine::Text Achievement{this, "Achievement"};
  engine::Text reward{this, "reward"};
  engine::Text AchievementRound{this, "AchievementRound"};
  engine::Button AchievementCollect{this, "AchievementCollect"};
};

}  // namespace

AchievementsController::AchievementsController(LabelGame& game, MainPanels& panels)
    : Controller("AchievementsPanel"),
      game_(game),
      panels_(panels),
      won(this, "won", {0, kAchievementCount, true}, engine::Dial::TextFormat::kValueOfMaximum) {
  panels.open_achievements.connect([this] { Show(); });
  bind("Exit", &AchievementsController::Exit);
  mark_unbound(bind("Collect1", [this] { collect_for(0, 5); }));
  mark_unbound(bind("Collect2", [this] { collect_for(1, 15); }));
  mark_unbound(bind("Collect3", [this] { collect_for(2, 25); }));
}

// The list and the totals are written before the panel shows, so that it is built with them and not first without.
void AchievementsController::Show() {
  OFFParticles();
  common::open_list<AchievementRow>(rows, kAchievementCount, kRowHeight, game_, *this);
  scrool.set(1);
  write_totals();
  panel.show();
}

void AchievementsController::Exit() {
  panel.hide();
  ONParticles();
}

void AchievementsController::ONParticles() {
  show_decorations(true);
  panels_.restore_shine(game_.state.t_view);
}

void AchievementsController::OFFParticles() {
  show_decorations(false);
  panels_.hide_shines();
}

// Only the menu effect that fits GoldenTime is switched, and the other one is left as it is.
void AchievementsController::show_decorations(bool shown) {
  (game_.label().GoldenTime ? panels_.ParticleMenuGoldenTime : panels_.ParticleMenu).set_shown(shown);
  panels_.particle.set_shown(shown);
  panels_.ticker.set_shown(shown);
  panels_.DynamicGoalsAnim.set_shown(shown);
}

void AchievementsController::write_totals() {
  won.set(static_cast<double>(std::ranges::count(game_.AchievementsList, true, &Achievements::Ready)));
  score.set(game_.numbers.plain(game_.label().ScoreAchiv));
}

void AchievementsController::Collect(int index) {
  if (!can_collect(game_, index)) return;
  // Effects left from an earlier collection are cleared before CollectAction starts new ones.
  CashPlus.hide();
  ParticleCash.hide();
  ParticleScore.hide();
  CollectAction(achievement_points(index));
  collect_achievement(game_, index, achievement_points(index));
  write_totals();
}

void AchievementsController::collect_for(int index, int amount) {
  if (!can_collect(game_, index)) return;
  CollectAction(amount);
  // Cash rewards pass on 0 points: of the three bound buttons, the one for 5 pays cash only, while
  // 15 and 25 are passed on as points.
  collect_achievement(game_, index, amount > kMostPointsPaidAsCash ? amount : 0);
  write_totals();
}

void AchievementsController::CollectAction(int amount) {
  ParticleScore.play();
  if (amount <= kMostPointsPaidAsCash) {
    Payment();
    return;
  }
  ScorePlus.show();
  ScorePlusText.set(fmt::format("   SCORE: \n + {}", amount));
  run(wait());
}

void AchievementsController::Payment() {
  CashPlus.show();
  // The payment itself happens inside this expression, and the text shows the sum that it
  // returned, so pay_achievement_cash must be called just once for a reward.
  CashPlusText.set("+$" + game_.numbers.money_conversion(pay_achievement_cash(game_), common::kShortCAbove100k));
  run(wait2());
}

engine::Routine AchievementsController::wait() {
  co_await engine::seconds(2.5);
  ScorePlus.hide();
  co_await engine::seconds(4.5);
  ParticleScore.hide();
}

engine::Routine AchievementsController::wait2() {
  co_await engine::seconds(0.2);
  ParticleCash.play();
  co_await engine::seconds(1.5);
  // Counted from the start of the routine, the sum goes at 1.7 seconds, the cash particles at 5.2
  // and the score particles, started in CollectAction, at 9.7.
  CashPlus.hide();
  co_await engine::seconds(3.5);
  ParticleCash.hide();
  co_await engine::seconds(4.5);
  ParticleScore.hide();
}

}  // namespace label
