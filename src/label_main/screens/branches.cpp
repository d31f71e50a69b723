/*
 * Shows one row per branch and orders improvements. Opening the dialog fills the rows from the
 * label's data and raises a request flag, which update clears before it fills them again. An order
 * goes through improve_branch, whose outcome becomes the message line, and then rewrites just the
 * row it touched. A changed branch shows on screen only once fill_row has run for it.
 */
#include "label_main/screens/branches.h"

#include <fmt/core.h>

#include <utility>

namespace label {
namespace {

// Only a paid order gets past the switch; the refusals ignore the price.
std::string outcome_text(BranchOrder outcome, Money price) {
  switch (outcome) {
    case BranchOrder::kNotEnoughMoney:
      return "You do not have enough money!";
    case BranchOrder::kUnderway:
      return "Changes are underway!";
    case BranchOrder::kAtMaximum:
      return "Maximum level!";
    case BranchOrder::kPaid:
      break;
  }
  return fmt::format("-${}", price);
}

}  // namespace

WorldWideMenu::WorldWideMenu(LabelGame& game, MainPanels& panels)
    : FadingController("Branches"), game_(game), panels_(panels) {
  panels.open_worldwide.connect([this] { worldwide_on(); });
  bind("worldwide_off", &WorldWideMenu::worldwide_off);
  bind("ImproveAction", &WorldWideMenu::ImproveAction);
}

// The rows are also written before the dialog shows, so that it is built with them rather than laying them out again a
// frame later, when the refill that the request asks for finds them as they are.
void WorldWideMenu::worldwide_on() {
  refill();
  fade_in(panels_.worldwide, 1.9);
  game_.requests.WorldWideMenu.create = true;
}

void WorldWideMenu::worldwide_off() {
  fade_out(panels_.worldwide, 0.5);
  showTextObj3.hide();
}

void WorldWideMenu::ImproveAction(int region) {
  // Read before the order, so that the message names the price asked at the click, whatever
  // improve_branch changes in the branch.
  const Money price = branch_price(game_.label(), region);
  showTextObj3.set(outcome_text(improve_branch(game_.label(), region), price));
  show_for(showTextObj3, 1.2);
  fill_row(region);
}

void WorldWideMenu::update() {
  if (std::exchange(game_.requests.WorldWideMenu.create, false)) refill();
}

void WorldWideMenu::refill() {
  for (int region = 0; region < kBranchCount; ++region) fill_row(region);
}

// The region indexes both label.world and rows, so it must lie from 0 to kBranchCount - 1.
void WorldWideMenu::fill_row(int region) {
  const Wytwornia& label = game_.label();
  const Worldwide& branch = label.world.at(region);
  const std::string price = game_.numbers.money_conversion(branch_price(label, region), common::kShortAFrom100k);

  Row& row = rows[region];
  // The row for America is shown even while its branch is inactive; the others appear once active.
  row.set_shown(region == kAmerica || branch.active);
  row.name.set(fmt::format("{} \n{}", label.name, region_word(region)));
  row.city.set(branch.city);
  row.star.set("star/", branch.star);
  row.improve.set_caption(branch.block ? "Changes..." : "IMPROVE ($" + price + ")");
  row.improve.set_selected(branch.block);
}

}  // namespace label
