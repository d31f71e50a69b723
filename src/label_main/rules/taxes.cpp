/*
 * Works out and collects the yearly income tax, and pays the running costs. The tax comes from
 * month.income in three stages: a share set by level or income band, the specialist's relief, then
 * surcharges. collect_yearly_tax charges it, records the year and starts the income again from 0,
 * with oplata as its clock. The announcements call income_tax too, so they match the charge only
 * while the income, level and specialist stay the same.
 */
#include "label_main/rules/taxes.h"

#include <fmt/core.h>

#include <array>

#include "label_core/records/table.h"
#include "label_main/rules/year_summary.h"

namespace label {
namespace {

// The tax is the income divided by the entry of the label's level; the income bands hold where there is none.
constexpr std::array kDivisorByLevel{0, 50, 50, 8, 7, 5, 4, 3, 3, 0, 2};

struct IncomeBand {
  Money above;
  int divisor;
};
// The highest band must come first, since the first one exceeded is used: 60'000'000 is divided by
// 2, not by 3 or 4.
constexpr std::array kIncomeBands{IncomeBand{50'000'000, 2}, IncomeBand{30'000'000, 3}, IncomeBand{20'000'000, 4}};

// By the finances specialist's level: the tax divided by this is saved.
constexpr std::array kReliefDivisors{0, 10, 5, 4, 3, 2};

struct Surcharge {
  Money above;
  Money amount;
};
// These add up: an income above 200'000'000 pays both, 50'000'000 in all. An income of exactly
// 100'000'000 pays neither.
constexpr std::array kSurcharges{Surcharge{100'000'000, 20'000'000}, Surcharge{200'000'000, 30'000'000}};

Money tax_before_relief(Money income, int level) {
  // A divisor of 0 means that there is no entry, so this test also prevents a division by zero.
  if (const int divisor = entry_or(kDivisorByLevel, level); divisor != 0) return income / divisor;
  for (const IncomeBand& band : kIncomeBands) {
    if (income > band.above) return income / band.divisor;
  }
  return 0;
}

}  // namespace

std::string month_amount(const LabelGame& game, Money amount) {
  return game.numbers.money_conversion(amount, common::kShortCAbove100k);
}

Money pay_running_costs(LabelGame& game) {
  const Money cost = game.state.CostCount();
  // A cost of zero or less is not booked, so it can never add to the cash.
  if (cost < 1) return 0;
  game.label().cash -= cost;
  return cost;
}

// An income of 120'000'000 at level 5 gives 24'000'000; a finances specialist of level 2 saves a
// fifth, leaving 19'200'000, and the surcharge brings it to 39'200'000. Surcharges come after the
// relief and are not reduced by it.
Money income_tax(const LabelGame& game) {
  const Money income = game.month.income;
  Money tax = tax_before_relief(income, game.label().level);
  game.services().device.log(fmt::format("NORMAL TAX: {}", tax));

  if (const int divisor = entry_or(kReliefDivisors, game.label().FinancesEmployerLevel()); divisor != 0) {
    tax -= tax / divisor;
  }
  for (const Surcharge& surcharge : kSurcharges) {
    if (income > surcharge.above) tax += surcharge.amount;
  }
  game.services().device.log(fmt::format("AFTER NORMAL TAX: {}", tax));
  return tax;
}

// The award cycle runs three months behind the tax year.
bool tax_preview_due(const LabelGame& game) { return game.month.awardcount >= 7 && game.month.awardcount <= 9; }

void MESSAGE_OPLATA(LabelGame& game) {
  game.post("Income tax",
            fmt::format("During this year {} earned {}$ ,you have to pay {}$ income tax", game.label().name,
                        month_amount(game, game.month.income), month_amount(game, income_tax(game))));
}

void MESSAGE_ALMOUST_OPLATA(LabelGame& game) {
  game.post("Income tax in the next round",
            fmt::format("In the next round you have to pay income tax.\n Expected amount: {} $ ",
                        month_amount(game, income_tax(game))));
}

void collect_yearly_tax(LabelGame& game) {
  if (game.month.oplata == kTaxMonth) {
    // The message and the tax both read the year's income, so they must come before it is set to
    // 0. The figures in lastyear are stored before summary_last_year runs.
    MESSAGE_OPLATA(game);
    const Money tax = income_tax(game);
    game.label().cash -= tax;
    game.state.lastyear.Tax = tax;
    game.state.lastyear.Income = game.month.income;
    game.month.income = 0;
    summary_last_year(game);
  }
  // Every later year counts 13, 2, 3 ... 12.
  if (game.month.oplata == kTaxMonth + 2) {
    // By now two months have been counted since the tax month, and restarting at 2 keeps them, so
    // the next tax falls kTaxMonth months after the last.
    game.month.oplata = 2;
    game.services().device.log("WYZEROWANIE OPLATA");
  }
}

void warn_of_yearly_tax(LabelGame& game) {
  if (game.month.oplata == kTaxWarningMonth) MESSAGE_ALMOUST_OPLATA(game);
}

}  // namespace label
