/*
 * Fills the panel that covers the main screen while a month passes. The driver may write the
 * running cost and the auction before it calls open(), so open() must not clear them; close()
 * hides the month's notices for the next round.
 */
#include "label_main/screens/month_progress.h"

#include <fmt/core.h>

#include "label_main/rules/month_steps.h"
#include "label_main/rules/taxes.h"
#include "progression/rules/legends.h"

namespace label {

void MonthProgress::open() {
  cytat.set(cytat_select(game_));
  logo.set("Loga/", game_.label().logo);
  slider_procent.set(1);
  fade_in(NewRoundPanel, 1.1);
}

void MonthProgress::close() {
  // The running cost is left out because show_running_cost() decides on it each month, and the
  // headquarters notice because it is shown for a set time.
  for (Panel* panel : {&NewRoundPanel, &GrammyMessage, &showTextObj_auction, &TaxObject}) panel->hide();
  slider_procent.set(0);
}

void MonthProgress::show_running_cost(Money cost) {
  CostWytworniaObj.set_shown(cost > 0);
  NewRoundCost.set(" - $" + month_amount(game_, cost));
}

void MonthProgress::announce_auction() {
  const Legend* legend = legend_on_offer(game_.state);
  // With no legend on offer the notice stays as it was.
  if (legend == nullptr) return;
  showTextObj_auction.show();
  showTextObjtext_auction2_auction.set(fmt::format("{}: {}\n${}    (REP +{})", legend->artist, legend->name,
                                                   month_amount(game_, legend->price), legend->rep));
  showTextObjtext_auction.set(fmt::format("START (ROUND {})", game_.label().BuyAlbumRound));
}

void MonthProgress::preview_tax() {
  if (!tax_preview_due(game_)) return;
  TaxObject.show();
  TaxObjectText.set("TAX: " + month_amount(game_, income_tax(game_)));
}

void MonthProgress::announce_headquarters() {
  showTextObj2TextA.set("NEW HEADQUARTER!");
  showTextObj2TextA.set_color(engine::kWhite);
  showTextObj2imgA.set("technology/officce");
  show_for(showTextObj2A, 2.1);
}

void MonthProgress::announce_ceremony() {
  const std::optional<int> month = announced_ceremony(game_);
  // The driver calls this on every tick, so the notice goes as soon as no ceremony is announced.
  GrammyMessage.set_shown(month.has_value());
  if (month) GrammyText.set(fmt::format("GRAMMY ( ROUND: {} )", *month));
}

}  // namespace label
