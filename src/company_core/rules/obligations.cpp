/*
 * Settles the monthly duties of the player's company: pay and team upkeep, loan instalments and
 * licences running out. Payments come straight off state.money. Loans and brands that end are
 * moved to a second table first and reported by message afterwards, so the messages describe the
 * state after the change.
 */
#include "company_core/rules/obligations.h"

#include <fmt/core.h>

namespace company {
namespace {

constexpr int kLoansListed = 3;

std::string remaining_loans_text(CompanyGame& game) {
  GameManager& state = game.state;
  if (state.my_credit.empty()) return "Obecnie nie posiadasz więcej pożyczek do spłaty.";

  // Sorts the player's loan table itself, not a copy, so the new order remains after the message
  // is written.
  sort_ascending(state.my_credit, &Credit::time_to_end_repayment);
  std::string text = "Najbliższe pożyczki do spłaty: \n\n";
  int place = 0;
  for (const auto& loan : state.my_credit.values()) {
    if (++place > kLoansListed) break;
    text += fmt::format("{}. {} ({})  Koniec spłaty: {}\n\n", place, loan->name, game.amount(loan->pozostalo),
                        date_to_view(state.round + loan->time_to_end_repayment));
  }
  return text;
}

void credit_message(CompanyGame& game, const Credit& repaid) {
  const std::string text = fmt::format("Spłaciłeś {} pożyczone od banku\n\n{}", game.amount(repaid.pozyczono, ""),
                                       remaining_loans_text(game));
  game.state.post({"Spłata kredytu zakończona", "credit", text, kLoanMessage});
}

void license_end_message(GameManager& state, const Brand& brand, int license_id) {
  std::string text =
      "Okres na który mieliśmy wykupioną licencję właśnie się zakończył. \n\nJeżeli dalej jesteś zainteresowany "
      "współpracą z tą organizacją, możesz wykupić licencję na kolejne miesiące.";
  if (!brand.titles.empty())
    text += "Najlepsza gra wydana przez nas pod szyldem tej licencji: \n\n" + brand.best_game();
  state.post({brand.name + ":  Koniec licencji", "brand", text, kLicenseMessage, brand.id, license_id});
}

void end_license(GameManager& state, License& licence) {
  // Zero is the resting value that license_method passes over. It is set before the brand is
  // looked up, so a licence without a brand is not ended again next month.
  licence.time_to_end = 0;
  const auto brand = state.my_brands.get(licence.id);
  if (!brand) return;
  add(state.my_brands_expired, brand);
  state.my_brands.remove(licence.id);
  license_end_message(state, *brand, licence.id);
}

}  // namespace

// Takes the sum from the cash as well as returning it, so the caller must not subtract it again.
Money salary_count_method(GameManager& state) {
  Money total = 0;
  for (const auto& employee : state.my_employers.values()) total += employee->salary;
  for (const auto& team : state.my_teams.values()) total += team->koszt_zespolow();
  state.money -= total;
  return total;
}

// Changes nothing. To get the sum for the current month it has to be called before credit_method,
// which removes repaid loans from the table.
Money loan_count(const GameManager& state) {
  Money total = 0;
  for (const auto& loan : state.my_credit.values()) total += loan->rata_count();
  return total;
}

void credit_method(CompanyGame& game) {
  GameManager& state = game.state;
  for (const auto& loan : state.my_credit.values()) {
    --loan->time_to_end_repayment;
    loan->pozostalo -= loan->rata_count();
    state.money -= loan->rata_count();
  }

  // All of them leave first, so that no report lists a loan that has just been repaid too.
  const auto repaid = records_if(state.my_credit, [](const Credit& loan) { return loan.time_to_end_repayment <= 0; });
  for (const auto& loan : repaid) {
    state.my_credit.remove(loan->id);
    add(state.credit, loan);
  }
  for (const auto& loan : repaid) credit_message(game, *loan);
}

void license_method(GameManager& state) {
  // end_license removes from the brand tables and not from this one, so the loop can go on after a
  // licence has ended.
  for (const auto& licence : state.license.values()) {
    // A licence at 3 drops to 2 and goes on; one at 2 drops to 1 and ends in the same call. One
    // that stands at 0 is neither counted nor ended.
    if (licence->time_to_end >= 2) --licence->time_to_end;
    if (licence->time_to_end == 1 || licence->time_to_end == -1) end_license(state, *licence);
  }
}

}  // namespace company
