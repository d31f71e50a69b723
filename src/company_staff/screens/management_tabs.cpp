/*
 * Fills the five tabs of the company panel from the game state: yearly accounts, sales, staff,
 * loans and the board. Opening a tab copies values from the state into texts and images, and the
 * sales, staff and loan tabs also build a list of rows, whose sort toggle they share through Desk.
 * In the staff and loan tabs a tap on a row only changes a selected id, from which update draws
 * the details. Their buttons check that record, ask or tell through the shared dialog, change the
 * state and then build the list again, which moves the selection back to the first row.
 */
#include "company_staff/screens/management_tabs.h"

#include <fmt/core.h>

#include "company_core/screens/sort_bar.h"
#include "company_products/screens/game_rows.h"
#include "company_staff/rules/finances.h"
#include "company_staff/rules/personnel.h"

namespace company {
namespace {

// The row holds a reference to the tab's selected id, not a copy. The id must therefore outlive
// the rows, and a tap on one row moves the mark away from another as soon as that one is filled
// again.
class DynamicHeightCell_credit final : public RecordCell<Credit> {
 public:
  DynamicHeightCell_credit(CompanyGame& game, const Table<Credit>& table, int& selected_id)
      : RecordCell(game, table), selected_id_(selected_id) {
    bind_show_popup(game.requests.popup.show_hide_popup);
  }

 private:
  void fill(const Credit& loan) override {
    m_rowNumberText.set(loan.name);
    skill_text.set(fmt::format("{}%", loan.oprocentowanie));
    time.set(fmt::format("{} m/c", loan.ilosc_rat));
    mark.set_shown(loan.id == selected_id_);
  }
  void click(Credit& loan) override { selected_id_ = loan.id; }

  int& selected_id_;
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Text skill_text{this, "skill_text"};
  engine::Text time{this, "time"};
  engine::Panel mark{this, "mark"};
};

// The member pointer names a field of GameManager without naming an object, so one loop can read
// each department's level from the current state.
struct DepartmentLevel {
  const char* label;
  const char* icon;
  int GameManager::*level;
};

// The order here is the order of the cards on the board. zarzad has six department cards, so a
// seventh entry needs a larger array there too.
constexpr auto kDepartments = std::to_array<DepartmentLevel>({
    {"Dział finansowy", "message/cash", &GameManager::finance_level},
    {"Dział marketingowy", "message/marketing", &GameManager::fans_level},
    {"Human resources", "message/hr", &GameManager::personel_level},
    {"Dział testowania", "message/test", &GameManager::tester_level},
    {"Dział projektowania", "message/projektant", &GameManager::projekt_level},
    {"Zespół badawczy", "message/technology", &GameManager::technology_level},
});

void write(const engine::Array<engine::Text>& texts, std::initializer_list<std::string> lines) {
  for (int row = 0; const std::string& line : lines) texts[row++].set(line);
}

}  // namespace

void FinanceTab::open() {
  for (int years_back = 0; years_back < columns.size(); ++years_back) {
    const auto year = game_.state.year.get_nth(years_back);
    // A position without a year record hides its column, so a company with a single recorded year
    // shows one column and not two empty ones.
    columns[years_back].set_shown(year != nullptr);
    if (year) columns[years_back].set(game_, *year);
  }
}

void FinanceTab::Finance::set(const CompanyGame& game, const Year& year) {
  const auto line = [&game](const char* label, Money value) {
    return fmt::format("{}:      {}", label, game.amount(value, "   "));
  };
  year_text.set(std::to_string(year.name));
  // Nine lines for the nine texts of a column: two incomes, four costs, then three totals. The
  // totals come from the year's own count methods and are not added up here.
  write(lines, {line("Przychody ze sprzedaży", year.income_from_sales), line("Inne przychody", year.income_other),
                line("Wynagrodzenia", year.salary), line("Koszty stałe", year.fixed_costs),
                line("Spłata kredytu", year.repayment_loan), line("Inne koszty", year.other_costs),
                line("Suma przychodów", year.income_count()), line("Suma kosztów", year.costs_count()),
                line("Zysk", year.profit_count())});
}

sprzedaz::sprzedaz(Desk desk) : Controller("SalesTab"), desk_(desk) {
  bind("click_next", [this] { show_choice(list_number + 1); });
  bind("click_back", [this] { show_choice(list_number - 1); });
  // The published table is sorted along with the shown one, because the next single year's list is
  // picked out of it in that order.
  bind_sort(*this, "game_sort", desk_.descending, [this](int column) {
    game_sort(desk_.descending, column, desk_.game.state.my_games_publish, games_);
    show_sorted<DynamicHeightCell_games_in_managment>(list, kSalesRowHeight, desk_.game, games_);
  });
}

// Choice 0 stands for all years and choice n for the year kFirstYear + n - 1. Two years after the
// first there are 4 choices, 0 to 3: going on from 3 gives (4 + 4) % 4 = 0, and going back from 0
// gives (-1 + 4) % 4 = 3. Adding choices first matters, since the remainder of a negative number
// is negative in C++. best_game_sort has to run before the other two calls, which read the games_
// that it fills.
void sprzedaz::show_choice(int number) {
  const int choices = desk_.game.state.actual_year - kFirstYear + 2;
  list_number = (number + choices) % choices;
  time.set(list_number == 0 ? "N/A" : std::to_string(kFirstYear + list_number - 1));
  best_game_sort();
  ustaw_napisy();
  instiate_gaming();
}

void sprzedaz::best_game_sort() {
  Table<Game>& published = desk_.game.state.my_games_publish;
  // A single year's list is taken first, so it keeps the order that the player chose.
  const int year = kFirstYear + list_number - 1;
  // For choice 0 the year lies one before the first, and whatever is found here is replaced by the
  // whole table below.
  games_ = table_of(records_if(published, [year](const Game& title) { return title.release_date == year; }));
  // This reorders the table in the game state itself, not a copy, so the list of all years starts
  // with the highest quality.
  sort_descending(published, &Game::quality);
  if (list_number == 0) games_ = published;
}

void sprzedaz::ustaw_napisy() {
  const CompanyGame& game = desk_.game;
  const auto line = [](const char* label, const std::string& value) {
    return fmt::format("{}         {}", label, value);
  };
  const auto money = [&](const char* label, Money value) { return line(label, game.amount(value, "  ")); };

  // The sums are taken over games_, so they follow the chosen year just as the list does.
  const SalesTotals totals = totals_of(games_);
  write(sums,
        {line("Liczba wydanych tytułów: ", std::to_string(totals.titles)),
         line("Średnia jakość: ", quality_to_rating(totals.average_quality)),
         money("Koszty produkcji: ", totals.production_costs), money("Wydatki na reklamę: ", totals.marketing_costs),
         line("Sprzedanych egzemplarzy: ", game.money_conversion(totals.sold)),
         money("Dochód ze sprzedaży: ", totals.income), money("Zysk: ", totals.profit())});

  const GameList titles = games_.snapshot();
  // On an empty list max_element would return the end, which must not be dereferenced, so a game
  // named N/A stands in. Otherwise the first star gives the list's pointer and the second the
  // game. Among equal qualities the first in the list wins.
  const Game best_game = titles.empty() ? Game{.name = "N/A"} : **std::ranges::max_element(titles, {}, &Game::quality);
  write(best,
        {line("Tytuł: ", best_game.name), line("Sprzedanych egzemplarzy: ", game.money_conversion(best_game.sold)),
         money("Zysk: ", best_game.profit_count())});
}

void sprzedaz::instiate_gaming() {
  open_table<DynamicHeightCell_games_in_managment>(list, kSalesRowHeight, desk_.game, games_);
}

StaffTab::StaffTab(Desk desk) : Controller("StaffTab"), desk_(desk) {
  bind("employer_szkolenie", &StaffTab::employer_szkolenie);
  bind("employer_zwolnij", &StaffTab::employer_zwolnij);
  // The handler is kept so that show_job can clear the chosen column. JobTabs does not call
  // show_job while it is being built, so the pointer is set before its first use. The sort works
  // on the tab's own list of people, not on the table in the state.
  sorting_ = &bind_sort(*this, "employer_sort", desk_.descending, [this](int column) {
    employer_sort(desk_.descending, column, staff_.people);
    pokaz_pracownicy();
  });
}

void StaffTab::open() {
  jobs.select(kProgrammer);
  // Selecting a tab from code does not call the tabs' callback, so the list has to be filled by
  // hand.
  show_job();
}

void StaffTab::employer_szkolenie() {
  const auto person = staff_.chosen();
  if (!person) {
    desk_.dialog.tell("PRACOWNICY", "Wybierz innego pracownika");
    return;
  }
  const std::string price = "Koszt szkolenia:    " + desk_.game.amount(training_cost(*person), "    ");
  // The cost must be less than the money in hand. With 1000 in hand a cost of 999 brings up the
  // question, while 1000 only shows the price.
  if (training_cost(*person) >= desk_.game.state.money) {
    desk_.dialog.tell("PRACOWNICY", price);
    return;
  }
  // The lambda holds its own shared pointer, so the answer applies to the person who was chosen
  // when the question came up, even if the selection has moved since.
  desk_.dialog.ask("PRACOWNICY", price, [this, person] {
    train(desk_.game, *person);
    pokaz_pracownicy();
  });
}

void StaffTab::employer_zwolnij() {
  const auto person = staff_.chosen();
  if (!person) return;
  desk_.dialog.tell("PRACOWNICY", person->name + " został zwolniony.");
  fire(desk_.game.state, person);
  // The people on screen are in a table of their own, which firing does not touch. show_job takes
  // them from the state again; pokaz_pracownicy alone would go on showing the old table.
  show_job();
}

void StaffTab::show_job() {
  staff_.people = staff_of_job(desk_.game.state.my_employers, jobs.job());
  sorting_->clear_choice();
  pokaz_pracownicy();
}

void StaffTab::pokaz_pracownicy() {
  staff_.open(list, 70, desk_.game);
  // Called at once, so that the details and the fire button match the newly selected first row.
  update();
}

Bank::Bank(Desk desk) : Controller("BankTab"), desk_(desk) {
  bind("pokaz_bank", [this] { open(false); });
  bind("pokaz_bank_mycredit", [this] { open(true); });
  bind_sort(*this, "credit_sort", desk_.descending, [this](int column) { credit_sort(column); });
  bind("get_credit", &Bank::get_credit);
}

void Bank::open(bool own_loans) {
  // The two selected flags have to be set before loans() is first called below, since it looks at
  // them to choose the table.
  offers.set_selected(!own_loans);
  own.set_selected(own_loans);
  credit_text_button.set_caption(own_loans ? "Splac kredyt" : "Wez kredyt");
  // An empty table gives id 0, for which no loan is found; update then writes the N/A lines.
  selected_id_ = loans().empty() ? 0 : loans().nth_id(0);
  common::open_list<DynamicHeightCell_credit>(list, loans().size(), 50, desk_.game, loans(), selected_id_);
  update();
}

void Bank::get_credit() { own.selected() ? ask_to_repay() : ask_to_take(); }

void Bank::update() {
  const auto loan = loans().get(selected_id_);
  const bool own_loan = own.selected();
  // Without a loan each line keeps its caption, so that the card still says what it would show.
  if (!loan) {
    write(lines, {"Wartosc kredytu:  N/A", "Oprocentowanie kredytu:  N/A",
                  own_loan ? "Pozostaly czas splaty:  N/A" : "Czas splaty:  N/A", "Miesieczna rata:  N/A",
                  own_loan ? "Pozostalo do splaty: N/A" : "Odsetki: N/A"});
    return;
  }
  const auto money = [this](const char* label, Money value) { return label + desk_.game.numbers.full(value) + " $"; };
  write(lines,
        {money("Wartosc kredytu:  ", loan->amount()), fmt::format("Oprocentowanie kredytu:  {}%", loan->oprocentowanie),
         own_loan ? fmt::format("Pozostaly czas splaty:  {} m/c", loan->time_to_end_repayment)
                  : fmt::format("Czas splaty:  {} m/c", loan->ilosc_rat),
         money("Miesieczna rata:  ", loan->rata_count()),
         own_loan ? money("Pozostalo do splaty: ", loan->pozostalo) : money("Odsetki: ", interest_of(*loan))});
}

// No separate field says which side is shown: the selected state of the own button decides. Desk
// holds the game by reference, which is why a const method can hand out a table that callers may
// change.
Table<Credit>& Bank::loans() const { return own.selected() ? desk_.game.state.my_credit : desk_.game.state.credit; }

void Bank::credit_sort(int column) {
  GameManager& state = desk_.game.state;
  if (column == kName) desk_.descending.sort(kByName, state.my_credit, state.credit);
  if (column == kRate) desk_.descending.sort(&Credit::oprocentowanie, state.my_credit, state.credit);
  // Own loans go by the time that is left and offers by their full number of instalments. The
  // fields differ, so each table needs its own call, while the other columns sort both tables by
  // the same field.
  if (column == kTerm) {
    desk_.descending.arrange(&Credit::time_to_end_repayment, state.my_credit);
    desk_.descending.sort(&Credit::ilosc_rat, state.credit);
  }
  // Opening the side that is already shown builds its rows in the new order and selects the first
  // of them.
  open(own.selected());
}

void Bank::ask_to_take() {
  const auto offer = loans().get(selected_id_);
  // This check comes first, because the last branch reads the amount through the pointer.
  if (!offer) {
    desk_.dialog.tell("Brak kredytów", "Niestety nie ma obecnie dostępnych kredytów");
  } else if (!within_credit_limit(desk_.game.state)) {
    desk_.dialog.tell(
        "Limit kredytowy",
        "Przekroczyłeś swój dostępny limit kredytowy, rozwijaj swój dział finansowy aby zwiększyć limity.");
  } else {
    desk_.dialog.ask("Wez kredyt",
                     "Wartość kredytu: " + desk_.game.money_conversion(offer->amount()) + " $ \n Jesteś pewien?",
                     [this, offer] {
                       take_loan(desk_.game.state, offer);
                       // The list is built again from the changed state, and selected_id_ then
                       // names a loan that is in the table.
                       open(false);
                     });
  }
}

void Bank::ask_to_repay() {
  const auto loan = loans().get(selected_id_);
  if (!loan) {
    desk_.dialog.tell("Brak kredytow do splaty", "Niestety nie ma obecnie dostępnych kredytów do splaty");
  } else if (loan->pozostalo >= desk_.game.state.money) {
    desk_.dialog.tell("Brak pieniedzy", "Niestety nie masz obecnie wystarczajacyh srodkow na splate tego kredytu");
  } else {
    desk_.dialog.ask("Splać kredyt",
                     "Wartość do splaty: " + desk_.game.money_conversion(loan->pozostalo) + " $ \n Jesteś pewien?",
                     [this, loan] {
                       repay_loan(desk_.game.state, loan);
                       open(true);
                     });
  }
}

void zarzad::open() {
  const GameManager& state = game_.state;
  company_logo.set(logo_sprite(state.my_company().logo));
  company_text.set(state.my_company().name);
  for (int row = 0; const DepartmentLevel& each : kDepartments) {
    Department& department = departments[row++];
    department.icon.set(each.icon);
    department.label.set(each.label);
    // The dot binds tighter than the member pointer operator, so this reads state.*(each.level)
    // without parentheses.
    department.level.set(star_sprite(state.*each.level));
  }
  for (int seat = 0; seat < directors.size(); ++seat) {
    const auto person = state.directors.get_nth(seat);
    DirectorCard& card = directors[seat];
    // With two directors the first two cards are shown and the other two hidden. A hidden card is
    // skipped before its missing person is read.
    card.set_shown(person != nullptr);
    if (!person) continue;
    card.header.set("Dyrektor");
    card.name.set(person->name);
    card.salary.set(game_.money_conversion(person->salary));
    card.skill.set(star_sprite(person->skill));
    card.spec.set("Specjalność: " + spec(*person));
    card.spec_sprite.set(sprite_specjalnosc(*person));
  }
}

}  // namespace company
