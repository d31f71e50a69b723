/*
 * Opens marketing departments and edits the ones already open. The chooser lists the networks and,
 * after a successful opening, closes itself and has the marketing controller redraw. The details
 * panel loads a department into its slider, writes the chosen budget back on closing, and plays a
 * timed improvement after which it reloads the same department.
 */
#include "progression/screens/departments.h"

#include <fmt/core.h>

namespace label {
namespace {

// Counted in ticks of 1 from zero, so the improvement ends on the 98th tick, before the dial
// reaches its 100.
constexpr int kImprovedAt = 98;

}  // namespace

NetworkChooser::NetworkChooser(LabelGame& game, MainPanels& panels, MarketingController& marketing)
    : Controller("NetworkChooser"), game_(game), panels_(panels), marketing_(marketing) {
  bind("OpenDepartment", &NetworkChooser::OpenDepartment);
  bind("ExitNewSocialMedia", [this] { panels_.ExitNewSocialMedia(); });
}

void NetworkChooser::OpenDepartmentMethod() {
  for (int index = 0; index < kDepartmentCount; ++index) {
    const SocialNetwork& network = kSocialNetworks.at(index);
    Offer& offer = offers[index];
    offer.avatar.set("SocialMedia/", network.type);
    offer.name.set(network.name);
    offer.price.set("$" + marketing_amount(game_, network.price));
    // A network whose department is already open stays listed, but its button is off.
    // MarketingOpen and kSocialNetworks share the same positions.
    offer.OpenDepartmentButton.set_interactable(!game_.label().MarketingOpen.at(index));
  }
}

void NetworkChooser::OpenDepartment(int network) {
  // On failure the chooser stays open and nothing is redrawn.
  if (!open_department(game_, network)) return;
  panels_.ExitNewSocialMedia();
  marketing_.set();
}

DepartmentDetails::DepartmentDetails(LabelGame& game, MarketingController& marketing)
    : Controller("DepartmentDetails"), game_(game), marketing_(marketing) {
  bind("CloseDeparmentInfo", &DepartmentDetails::CloseDeparmentInfo);
  bind("ImproveDepartment", &DepartmentDetails::ImproveDepartment);
  DepartmentInfoSlider.on_change = [this] { SliderChange(); };
}

void DepartmentDetails::OpenDeparmentInfo(int slot) {
  selector = slot;
  const Marketing& shown = department();
  DepartmentInfo.show();
  card.draw(game_, shown);
  DepartmentInfo_Level.set(fmt::format("LEVEL: {}", shown.level));
  DepartmentInfo_CostImprove.set_caption(
      fmt::format("IMPROVE (${})", marketing_amount(game_, improvement_price(shown))));
  // The slider still has the limits of the department opened before, so both are replaced before
  // the budget is set.
  DepartmentInfoSlider.set_maximum(static_cast<double>(shown.BudgetReturn()));
  DepartmentInfoSlider.set_minimum(static_cast<double>(lowest_budget(shown)));
  DepartmentInfoSlider.set(static_cast<double>(shown.budget));
  write_budget();
}

void DepartmentDetails::SliderChange() {
  write_budget();
  marketing_.write_totals();
}

void DepartmentDetails::write_budget() {
  DepartmentInfoSliderText.set(fmt::format("${}/ROUND", marketing_amount(game_, DepartmentInfoSlider.rounded())));
}

void DepartmentDetails::CloseDeparmentInfo() {
  DepartmentInfo.hide();
  // The slider's value reaches the department here; moving the slider does not store it. The
  // totals are written afterwards so that they can include it.
  department().budget = DepartmentInfoSlider.rounded();
  marketing_.write_totals();
}

void DepartmentDetails::ImproveDepartment() {
  // The panel test comes first, so a click during a running improvement never reaches
  // improve_department() and cannot improve twice.
  if (ImprovePanel.shown() || !improve_department(game_, department())) return;
  ImprovePanel.show();
  ImproveSlider.set(0);
  repeat(0.095, 0.034, [this] { ImproveSliderAdd(); });
}

void DepartmentDetails::ImproveSliderAdd() {
  ImproveSlider.add(1);
  if (ImproveSlider.rounded() < kImprovedAt) return;
  cancel_repeats();
  game_.cash_changed();
  marketing_.set();
  ImprovePanel.hide();
  // Reloads the level, price and budget limits, which the improvement may have changed.
  OpenDeparmentInfo(selector);
}

}  // namespace label
