/*
 * Presents a legendary album in advance and later runs its auction. Both panels poll a request
 * flag and open only if an album is on offer. In the auction a repeating tick lets rivals raise
 * the price and moves the clock; when the clock runs out, the player's offer is compared with the
 * price and the win or lose panel appears. A purchase shows its result for a moment, closes the
 * panel and then checks the reputation goal.
 */
#include "progression/screens/legend_panels.h"

#include <fmt/core.h>

#include <utility>

#include "progression/rules/goal_reached.h"
#include "progression/rules/legends.h"

namespace label {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr double kProgressPerTick = 0.4;
constexpr double kEndsAbove = 99;

std::string amount(const common::Numbers& numbers, Money value) {
  return numbers.money_conversion(value, common::kShortAFrom100k);
}

std::string offer_line(const common::Numbers& numbers, Money offer) { return "Your offer: $" + amount(numbers, offer); }

// The album that a raised flag asks for; null otherwise.
const Legend* take_request(LabelGame& game, Requests::Create& request) {
  // The flag is cleared even if no album is on offer, so a request is not kept for later.
  return std::exchange(request.create, false) ? legend_on_offer(game.state) : nullptr;
}

}  // namespace

void LegendSheet::draw(const Legend& legend, const common::Numbers& numbers) {
  cover_background.set("CoverLegends/", legend.background);
  cover_name.set(legend.artist);
  cover_title.set(legend.name);
  sprzedanych.set("COPIES SOLD: " + amount(numbers, legend.sold));
  reputation.set("REPUTATION: +" + amount(numbers, legend.rep));
  Desc.set(legend.desc);
  CurrentPrice.set(fmt::format("Starting price: {} $", amount(numbers, legend.price)));
}

BuyLegendsINFO::BuyLegendsINFO(LabelGame& game) : Controller("LegendAnnouncement"), game_(game) {
  bind("EXIT", [this] { Panel.hide(); });
  mark_unbound(bind("increase", [this] {
    // Changes only this panel's own number; nothing is passed on to the label or to the later
    // auction.
    price += kBidStep;
    YourPrice.set(offer_line(game_.numbers, price));
  }));
  mark_unbound(YourPrice);
}

void BuyLegendsINFO::update() {
  const Legend* legend = take_request(game_, game_.requests.BuyLegendsINFO);
  if (legend == nullptr) return;
  sheet.draw(*legend, game_.numbers);
  start_round.set(fmt::format("START: ROUND {}", game_.label().BuyAlbumRound));
  price = legend->price;
  YourPrice.set(offer_line(game_.numbers, 0));
  Panel.show();
}

BuyLegends::BuyLegends(LabelGame& game, MainPanels& panels) : FadingController("LegendBidding"), game_(game) {
  bind("increase", &BuyLegends::increase);
  bind("buy", &BuyLegends::buy);
  bind("EXIT", &BuyLegends::EXIT);
  mark_unbound(bind("GoalCompletedShow", [&panels] { panels.menu.ShowGoalCompleted(); }));
}

void BuyLegends::update() {
  if (const Legend* legend = take_request(game_, game_.requests.BuyLegends)) open(*legend);
}

void BuyLegends::open(const Legend& legend) {
  // Keeps a copy, so the auction goes on with the same album whatever happens to the one passed
  // in.
  legend_ = legend;
  // Both start equal, so without a rival's bid the player already holds the winning offer.
  price = YourOffer = legend.price;
  Panel.show();
  // Clears the win or lose panel that an earlier auction may have left.
  PanelClose();
  PanelStandart.show();
  sheet.draw(legend, game_.numbers);
  Release.set("RELEASE DATE: " + legend.release);
  slider.set(0);
  YourPrice.set(offer_line(game_.numbers, 0));
  repeat(kTickSeconds, kTickSeconds, [this] { licz(); });
}

void BuyLegends::increase() {
  YourOffer += kBidStep;
  YourPrice.set(offer_line(game_.numbers, YourOffer));
}

void BuyLegends::licz() {
  // Rivals move before the price is written and the clock is checked, so a bid on the last tick
  // still counts.
  if (const std::optional<Money> called = raise_rival_bid(game_.random(), price)) {
    showTextObj.set("NEW PRICE: $" + amount(game_.numbers, *called));
    show_for(showTextObj, 1);
  }
  sheet.CurrentPrice.set(fmt::format("Current price: {} $", amount(game_.numbers, price)));
  slider.add(kProgressPerTick);
  if (slider.get() > kEndsAbove) end_bidding();
}

void BuyLegends::end_bidding() {
  // Without this the tick would go on and end the bidding again.
  cancel_repeats();
  PanelClose();
  // A tie goes to the player: an offer of 150,000 against a price of 150,000 wins.
  if (YourOffer >= price) {
    WinMessage.set(fmt::format("BUY ({}$)", amount(game_.numbers, YourOffer)));
    PanelWin.show();
  } else {
    LoseMessage.set(fmt::format("FINAL PRICE ({}$)", amount(game_.numbers, price)));
    PanelLose.show();
  }
  // A player who is still tapping must not buy by accident.
  buyButton.set_interactable(false);
  after(1.5, [this] { buyButton.set_interactable(true); });
}

void BuyLegends::buy() {
  // Blocks a second purchase while the result is still on screen.
  buyButton.set_interactable(false);
  const bool bought = buy_legend(game_.label(), legend_, price);
  showTextObj3.set(bought ? fmt::format("REPUTATION +{}", legend_.rep) : "You do not have enough money!");
  showTextObj3.show();
  run(showtext2());
}

engine::Routine BuyLegends::showtext2() {
  co_await engine::seconds(1.5);
  showTextObj3.hide();
  Panel.hide();
  PanelClose();
  // Runs after a refused purchase too, with the reputation the label then has.
  check_goal_now(game_, kReputationGoal, game_.label().rep);
}

void BuyLegends::EXIT() {
  // Stops the clock; otherwise the auction would go on behind the hidden panel.
  cancel_repeats();
  Panel.hide();
}

void BuyLegends::PanelClose() {
  PanelWin.hide();
  PanelLose.hide();
  PanelStandart.hide();
}

}  // namespace label
