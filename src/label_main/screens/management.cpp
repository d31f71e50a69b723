/*
 * Draws the headquarters and the specialists' slots, and lets the player start an improvement. The
 * bound handlers ask the headquarters rules what is allowed, then open the improvement panel, show
 * a refusal or redraw. update() makes the full redraw when the ManagmentRefresh request is raised,
 * which the month driver does in each month step, and rewrites the running cost and the points on
 * each call. The figures are read from the shared LabelGame at every redraw, so this screen keeps
 * no copy that could go stale.
 */
#include "label_main/screens/management.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "label_main/rules/headquarters.h"

namespace label {
namespace {

struct LevelColors {
  engine::Color improvement;
  engine::Color view;
};
// Indexed by headquarters level, with level 0 included, hence one row more than kTopHeadquarters.
// A change of the top level needs a matching change of rows.
constexpr std::array<LevelColors, kTopHeadquarters + 1> kColorsByLevel{{
    {{137, 0, 142, 232}, {82, 82, 82, 217}},
    {{0, 70, 255, 232}, {0, 0, 0, 217}},
    {{255, 0, 139, 232}, {54, 0, 92, 217}},
    {{170, 28, 0, 232}, {166, 0, 0, 217}},
    {{10, 121, 1, 232}, {207, 0, 68, 217}},
    {{200, 122, 200, 232}, {5, 111, 0, 217}},
    {{137, 150, 120, 232}, {236, 122, 0, 217}},
    {{0, 9, 255, 232}, {5, 55, 114, 178}},
    {{0, 255, 50, 232}, {44, 82, 82, 107}},
    {{0, 70, 233, 232}, {166, 0, 0, 217}},
    {{150, 150, 150, 232}, {0, 0, 0, 25}},
}};

// The clamp keeps at() from throwing: a level of -1 gets the first row, and one above the top gets
// the last.
const LevelColors& colors_of(int level) { return kColorsByLevel.at(std::clamp(level, 0, kTopHeadquarters)); }

}  // namespace

ManagementStudio::ManagementStudio(LabelGame& game, EmploerSetInfo& specialists)
    : FadingController("ManagementStudio"), game_(game) {
  bind("headquater", &ManagementStudio::headquater);
  bind("headquaterOFF", &ManagementStudio::headquaterOFF);
  bind("headquaterStartImprove", &ManagementStudio::headquaterStartImprove);
  // The lambda keeps a reference to the specialists' screen, which must therefore outlive this
  // one.
  bind("ShowSelectEmployers", [&specialists](int slot) { specialists.ShowSelectEmployers(slot); });
}

void ManagementStudio::headquater() {
  // Tested before the top level, so a rebuild under way is the reason given even when both hold.
  if (is_rebuilding(game_.label())) {
    refuse("Rebuild is underway...");
  } else if (game_.label().headquater >= kTopHeadquarters) {
    refuse("Maximum level!");
  } else {
    fade_in(HeadquaterImprovePanel, 0.5);
    fill_improvement_panel();
  }
}

void ManagementStudio::headquaterOFF() { fade_out(HeadquaterImprovePanel, 0.3); }

void ManagementStudio::headquaterStartImprove() {
  // When the rules turn the rebuild down, the panel stays open and nothing is redrawn.
  if (!start_rebuild(game_)) return;
  headquaterOFF();
  Headquater_set();
}

void ManagementStudio::update() {
  // Reading and clearing in one step makes several requests between two updates cost a single
  // redraw.
  if (std::exchange(game_.requests.StudioController.ManagmentRefresh, false)) set_studio3();
  ManagmentPrice.set(per_round(game_.state.CostCount()));

  const int points = game_.label().EmployerPoints;
  EmployerPoints.set_shown(points > 0);
  EmployerPoints.set(fmt::format("EMPLOYEE POINTS: {}", points));
}

void ManagementStudio::set_studio3() {
  Headquater_set();
  const Wytwornia& label = game_.label();
  for (int position = 0; position < employers.size(); ++position) {
    const Employeer& specialist = label.employee.at(position);
    Slot& slot = employers[position];
    // Slots open from the front: if the level grants 3, positions 0 to 2 show their cards and the
    // others the level they need.
    slot.card.set_shown(position < specialist_slots(label.headquater));
    // Reads back what the line above has set, so the two must stay in this order.
    slot.locked.set_shown(!slot.card.shown());
    slot.locked.set(fmt::format("Headquarters level {}", level_of_slot(position)));
    slot.face.fill(specialist);
    slot.EmployerStar.set_shown(specialist.selected);
    if (specialist.selected) slot.EmployerStar.set("star/Reverse/", specialist.level);
  }
}

void ManagementStudio::Headquater_set() {
  const Wytwornia& label = game_.label();
  PanelHeadQuater.set_color(colors_of(label.headquater).view);
  HeadquaterInfoPanel.set_shown(!is_rebuilding(label));
  HeadquaterOnRebuild.set_shown(is_rebuilding(label));
  HeadquaterStar.set("star/", label.headquater);
  HeadquaterPrice.set(per_round(Wytwornia::headquaterPrice(label.headquater)));
  // Written only during a rebuild; otherwise the panel that announces it is hidden.
  if (is_rebuilding(label)) HeadquaterOnRebuildText.set(fmt::format("{} ROUNDS LEFT", label.headquaterRebuild));
}

// Sets the present level beside the next one, such as star 4 beside star 5. It relies on
// headquater() having refused the top level, since level + 1 would otherwise pass it.
void ManagementStudio::fill_improvement_panel() {
  const Wytwornia& label = game_.label();
  const int level = label.headquater;
  HeadQuaterBackground.set_color(colors_of(level).improvement);
  HeadquaterStarImp.set("star/", level);
  HeadquaterStarImpAfter.set("star/", level + 1);
  HeadquaterPriceImp.set(per_round(Wytwornia::headquaterPrice(level)));
  HeadquaterPriceImpAfter.set(per_round(Wytwornia::headquaterPrice(level + 1)));
  HeadquaterImproveButton.set_caption("IMPROVE(" + dollars(rebuild_price(label)) + ")");

  const bool allowed = has_reputation_for_rebuild(label);
  HeadquaterImproveButton.set_interactable(allowed);
  HeadquoaterNewPoints.set_shown(allowed);
  // Promises room for a specialist only if the next level really adds a slot.
  NewEmployerSpace.set_shown(allowed && specialist_slots(level + 1) > specialist_slots(level));
  HeadquaterRequirements.set_shown(!allowed);
  HeadquaterRequirements.set(
      fmt::format("REPUTATION: {}\nCURRENT VALUE: {}", label.HeadquaterCompanyValueReq, label.rep));
}

void ManagementStudio::refuse(std::string_view reason) {
  showTextObj3.set(reason);
  show_for(showTextObj3, 1.2);
}

std::string ManagementStudio::dollars(Money amount) const {
  return "$" + game_.numbers.money_conversion(amount, common::kShortAAbove1M);
}

}  // namespace label
