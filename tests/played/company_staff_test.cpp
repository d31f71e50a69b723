/*
 * Plays the staff, team, market and management screens and compares what they show with the
 * company's state. StaffScreens and ManagementPanel are two names for one fixture, so they share
 * its helpers and only group the tests. Many tests first plant known values in the state, such as
 * a salary or a sales figure, so that one row or price can be predicted, then tap through the
 * screens. Captions are read with caption_of, which joins the texts of a row with " | ".
 */
#include <gmock/gmock.h>

#include <QQuickItem>

#include "company_staff/rules/personnel.h"
#include "frontend/game_window.h"
#include "frontend/item_search.h"
#include "played/played_company.h"

namespace company {
namespace {

using ::testing::HasSubstr;

using StaffScreens = PlayedCompany;
using ManagementPanel = PlayedCompany;

TEST_F(StaffScreens, AProgrammerIsHiredSeatedTrainedAndFired) {
  start_free_game();
  // The candidate is overwritten in place and keeps the old id, so the game goes on finding the
  // same person while the test knows name, salary and job.
  const auto person = state().free_employers.nth(1);
  *person = Employers(person->id, "Ada Bajt", 2, 4'000, 4, kProgrammer, 1);
  player.play(R"play(
    tap "PRACOWNICY"
    tap "Ada Bajt"
    doubletap "ZATRUDNIJ"
  )play");
  close_popups();
  // The balance still reads 1,400,000, so hiring itself costs nothing. Ada was the only programmer
  // hired and nobody has the job of button 1, hence its popup.
  player.play(R"play(
    expect "STAN KONTA:  1,400,000  $"
    absent "Ada Bajt"
    tap "ZESPOŁY"
    tap "NOWY ZESPÓŁ"
    cannot show_popup_employers[3]
    tap show_popup_employers[1]
    expect "Brak wolnych pracowników na to stanowisko."
    escape
    tap show_popup_employers[0]
    tap "DODAJ DO ZESPOŁU"
    expect "Liczba pracowników:  2"
    expect "Koszt:  8,000  $"
    tap "ZAPISZ ZESPÓŁ"
  )play");
  EXPECT_EQ(caption_of("list[0]"), "NAZWA | Ada Bajt | UMIEJĘTNOŚCI | SZYBKOŚĆ | 8,000 $");
  // The row's caption holds only the headings of the two ratings, so the stars are checked in the
  // state.
  EXPECT_EQ(state().my_teams.nth(0)->umiejetnosci_to_star(), 1);
  EXPECT_EQ(state().my_teams.nth(0)->szybkosc_to_star(), 2);

  play_rounds(1);
  // Training costs three times the salary, 3 x 4,000 = 12,000, and raises it by a fifth to 4,800.
  // After the dismissal nobody is left to fire, so the button is refused.
  player.play(R"play(
    tap "ZARZĄDZANIE"
    expect "Wynagrodzenia:      8,000   $"
    tap "KADRY"
    tap "SZKOLENIE"
    expect "Koszt szkolenia:    12,000    $"
    tap "TAK"
    expect "Wynagrodzenie: 4,800  $"
    tap "ZWOLNIJ"
    expect "Ada Bajt został zwolniony."
    escape
    cannot "ZWOLNIJ"
    escape
  )play");
  EXPECT_EQ(caption_of("list[0]"), "NAZWA | N/A | UMIEJĘTNOŚCI | SZYBKOŚĆ | 2,000 $");
  player.play("tap \"PRACOWNICY\"\nreach list[50]");
  EXPECT_THAT(caption_of("list[50]"), HasSubstr("Ada Bajt"));
}

TEST_F(StaffScreens, ACancelledEditChangesNobodyAndTheRowsKeepDrawing) {
  player.stage("grown-company");
  const auto team = state().my_teams.nth(0);
  const auto programmer = team->members[kProgrammerSlot];
  // The last programmer on the payroll is one without a team, which the dialog can offer for the
  // seat.
  const auto idle = staff_of_job(state().my_employers, kProgrammer).snapshot().back();
  player.play(R"play(
    tap "ZESPOŁY"
    tap list[0]
    tap show_popup_employers[0]
    tap "DODAJ DO ZESPOŁU"
    tap delete_employer[1]
  )play");
  // The name shows that the dialog had really taken the change before the escape discards it.
  player.expect(idle->name);
  player.escape();
  EXPECT_EQ(state().my_teams.nth(0)->members[kProgrammerSlot], programmer);
  EXPECT_TRUE(idle->free);
  // Both must be false: the replaced programmer and the removed designer are still bound to the
  // team.
  EXPECT_FALSE(programmer->free || team->members[kDesignerSlot]->free);

  player.play("tap list[0]\ntype team_name \"Inna\"\ntap change_image_next\ntap \"ZAPISZ ZESPÓŁ\"");
  EXPECT_THAT(caption_of("list[0]"), HasSubstr("Inna"));
  EXPECT_EQ(state().my_teams.nth(0)->members, team->members);
  EXPECT_EQ(state().my_teams.nth(0)->logo, "8");
}

TEST_F(StaffScreens, SortedCandidatesOpenTheirOwnCardAndATabForgetsTheOrder) {
  player.stage("new-company");
  const auto programmers = staff_of_job(state().free_employers, kProgrammer);
  const auto cheapest = programmers.nth(9);
  *cheapest = Employers(cheapest->id, "Ada Bajt", 1, 1, 1, kProgrammer, 1);
  // One tap on the salary key sorts upwards, so the planted salary of 1 stands in row 0. Had the
  // card been opened by the unsorted position, somebody else would be hired.
  player.play("tap \"PRACOWNICY\"\ntap \"PENSJA\"\ntap list[0]\ntap \"ZATRUDNIJ\"\nescape");
  EXPECT_TRUE(state().my_employers.contains(cheapest->id));

  // This table was made before any sorting, so its first entry tells whether the tab went back to
  // the original order.
  player.play("tap \"PENSJA\"\ntap show_job[1]");
  EXPECT_THAT(caption_of("list[0]"), HasSubstr(programmers.nth(0)->name));
}

TEST_F(StaffScreens, HiringKeepsTheCandidatesInTheirOrderAndPlace) {
  player.stage("new-company");
  // A table of the test's own, sorted here to predict the rows; sorting it leaves the order of the
  // game's candidates alone.
  Table<Employers> by_salary = staff_of_job(state().free_employers, kProgrammer);
  sort_descending(by_salary, &Employers::salary);
  const int last = by_salary.size() - 1;
  // The hired row needs others above it, since the check at the end reads the one before it.
  ASSERT_GT(last, 3);
  const std::string row = "list[" + std::to_string(last) + "]";
  // Two taps on the key give the descending order of by_salary, and reach scrolls to the last row
  // before it is tapped.
  player.play("tap \"PRACOWNICY\"\ntap \"PENSJA\"\ntap \"PENSJA\"\nreach " + row + "\ntap " + row +
              "\ntap \"ZATRUDNIJ\"\nescape");
  EXPECT_TRUE(state().my_employers.contains(by_salary.nth_id(last)));
  // Still in sight, and still the one that stood above the hired candidate.
  EXPECT_THAT(caption_of("list[" + std::to_string(last - 1) + "]"), HasSubstr(by_salary.nth(last - 1)->name));
}

TEST_F(StaffScreens, TheSortBarShowsTheKeyThatSortedAndItsDirection) {
  player.stage("new-company");
  player.tap("\"PRACOWNICY\"");
  // The arrow of the sort button that sorted last, or "" if none did.
  const auto arrow_on = [this](const QString& caption) -> std::string {
    // The caption is only a part of the button, so the search climbs from the text to the first
    // ancestor that has a "selected" property. The arrow is that button's visible child with a
    // name.
    for (QQuickItem* item : frontend::drawn_items(*player.window().contentItem())) {
      if (item->property("text").toString() != caption) continue;
      while (item != nullptr && !item->property("selected").isValid()) item = item->parentItem();
      if (item == nullptr || !item->property("selected").toBool()) return "";
      for (const QQuickItem* mark : item->childItems()) {
        if (mark->isVisible() && mark->property("name").isValid())
          return mark->property("name").toString().toStdString();
      }
      // The different strings for a missing arrow and a missing button let a failed check tell
      // which it was.
      return "no arrow";
    }
    return "no such button";
  };
  struct Case {
    const char* taps;
    std::string salary;
    std::string speed;
  };
  // The steps build on one another: a first look without a sort, up, down on the second tap, up
  // again on a new key, and no arrow after a tab change.
  for (const Case& step : {Case{"wait 0.1", "", ""}, Case{"tap \"PENSJA\"", "arrow_upward", ""},
                           Case{"tap \"PENSJA\"", "arrow_downward", ""}, Case{"tap \"SZYBKOŚĆ\"", "", "arrow_upward"},
                           Case{"tap show_job[1]", "", ""}}) {
    SCOPED_TRACE(step.taps);
    player.play(step.taps);
    EXPECT_EQ(arrow_on("PENSJA"), step.salary);
    EXPECT_EQ(arrow_on("SZYBKOŚĆ"), step.speed);
  }
}

TEST_F(StaffScreens, TheChartSkipsUnsoldGamesAndAYearStepKeepsTheSortDirection) {
  player.stage("grown-company");
  // The year before the current one is the year that back_year opens, so zeroing its sales leaves
  // just the two games set below for the chart.
  const GameList games = state().released_in(state().actual_year - 1);
  for (const auto& title : games) title->sold = 0;
  games.at(0)->sold = 111'111;
  games.at(1)->sold = 222'222;
  player.play("tap \"RYNEK\"\ntap \"BOXOFFICE\"\ntap back_year");
  EXPECT_EQ(caption_of("BoxOffice.list"), "2 rows");
  // A year step shows the best seller first again but keeps the direction. That is why the last
  // tap sorts downwards and leaves 222,222 on top; with a forgotten direction it would bring
  // 111,111.
  for (const auto& [taps, on_top] :
       {std::pair{"tap sort[2]", "111,111"}, {"tap next_year\ntap back_year", "222,222"}, {"tap sort[2]", "222,222"}}) {
    player.play(taps);
    EXPECT_THAT(caption_of("list[0]"), HasSubstr(on_top)) << taps;
  }
}

TEST_F(StaffScreens, ABrandOrderChosenOnACompanyCardStays) {
  player.stage("grown-company");
  player.play("tap \"RYNEK\"\ntap \"RANKING FIRM\"\ntap list[1]");
  // Tapping the row stored the firm's id in temp, which is how the test learns whose card is open.
  const Company& firm = *state().company.at(state().temp);
  for (const auto& brand : firm.Brand.values()) brand->quality = 1;
  const auto best = firm.Brand.snapshot().back();
  // With a single brand the best one would lead before any sort, and the test would show nothing.
  ASSERT_NE(best, firm.Brand.nth(0));
  best->quality = 10;
  player.play("tap brand_sort[1]\nescape");
  EXPECT_EQ(firm.Brand.nth(0), best);
}

TEST_F(ManagementPanel, ALoanIsTakenPaidForAMonthAndRepaid) {
  start_free_game();
  const auto loan = state().credit.nth(0);
  // The debt is 25,000 + 1,500 = 26,500, and over 24 months that makes a rate of 1,104. After one
  // round 26,500 - 1,104 = 25,396 is left, with 23 months to go.
  player.play(R"play(
    tap "ZARZĄDZANIE"
    tap "BANK"
    expect "Wartosc kredytu:  25,000 $"
    expect "Miesieczna rata:  1,104 $"
    expect "Odsetki: 1,500 $"
    tap "Wez kredyt"
    tap "NIE"
    tap "Wez kredyt"
    doubletap "TAK"
  )play");
  EXPECT_EQ(state().money, 1'425'000);
  EXPECT_EQ(caption_of("BankTab.list"), "26 rows");

  close_popups();
  play_rounds(1);
  player.play(R"play(
    tap "ZARZĄDZANIE"
    expect "Spłata kredytu:      1,104   $"
    tap "BANK"
    tap "MOJE KREDYTY"
    expect "Pozostalo do splaty: 25,396 $"
    expect "Pozostaly czas splaty:  23 m/c"
  )play");
  // Having exactly the debt is not enough; the repayment goes through only with one more, at
  // 25,397.
  state().money = 25'396;
  player.play("tap \"Splac kredyt\"\nexpect \"Brak pieniedzy\"\nescape");
  ++state().money;
  player.play(R"play(
    tap "Splac kredyt"
    tap "TAK"
    tap "Splac kredyt"
    expect "Brak kredytow do splaty"
    escape
  )play");
  // The taken loan left 26 offers, at 0 to 25, so the repaid one comes back behind them at 26.
  EXPECT_EQ(state().credit.get_nth(26), loan);
  // Without a loan each line keeps its caption, the own loans' captions here.
  for (const char* line : {"Wartosc kredytu:  N/A", "Oprocentowanie kredytu:  N/A", "Pozostaly czas splaty:  N/A",
                           "Miesieczna rata:  N/A", "Pozostalo do splaty: N/A"}) {
    player.expect(line);
  }
}

TEST_F(ManagementPanel, AYearBringsANewMoveASecondColumnAndTheCharts) {
  start_free_game();
  player.play(R"play(
    tap "ZARZĄDZANIE"
    tap "SIEDZIBA"
    tap back
    expect "Miejsce:  Los Angeles"
    tap next
    tap next
    tap next
    tap "PRZENIEŚ FIRMĘ"
    tap "SIEDZIBA"
    expect "Zmiana siedziby może nastąpić tylko raz w roku."
  )play");
  EXPECT_EQ(state().fixed_cost, 10'000);
  EXPECT_EQ(state().maks_quality, 100);

  close_popups();
  play_rounds(11);
  player.play(R"play(
    tap "ZARZĄDZANIE"
    expect "2016"
    expect "2015"
    tap "SIEDZIBA"
    expect "Miejsce:  Dallas"
    escape
    escape
    tap "Boxoffice 2015: Podsumowanie"
    tap "Pokaż boxoofice"
    expect "2015"
  )play");
  // Sorted by the test itself, so the chart's first row is checked against an order worked out
  // apart from the screen.
  GameList of_2015 = state().released_in(2015);
  sort_descending(of_2015, &Game::sold);
  EXPECT_THAT(caption_of("list[0]"), HasSubstr(player.company().money_conversion(of_2015.front()->sold)));

  player.play("escape\ntap \"RYNEK\"\ntap \"RANKING FIRM\"\ntap back_year");
  EXPECT_EQ(caption_of("CompanyRanking.list"), "23 rows");
  // The ranking shows the player's own row; the leader's is tapped from the top.
  player.play("seek CompanyRanking.list[0]");
  const auto ranking = player.texts();
  player.tap("CompanyRanking.list[0]");
  const Company& leader = *state().company.at(state().temp);
  // The walk needs a brand that has a title to open, so brands without one are passed over; the
  // leader must have at least one such brand.
  int brand = 0;
  while (leader.Brand.nth(brand)->titles.empty()) ++brand;
  player.tap("CompanyCard.list[" + std::to_string(brand) + "]");
  // Three cards lie over the ranking, those of the company, the brand and the title, so three
  // escapes lead back to it.
  player.play("tap BrandCard.list[0]\nescape\nescape\nescape");
  EXPECT_EQ(player.texts(), ranking);
}

TEST_F(ManagementPanel, TheRankingSortsSalesAgainstItsOtherColumns) {
  player.stage("new-company");
  player.play("tap \"RYNEK\"\ntap \"RANKING FIRM\"");
  state().my_company().Year.nth(0)->sold = 1'000'000'000;
  // Seven billion does not fit in 32 bits, so the figure also checks that the sum stays whole on
  // its way to the screen.
  state().my_company().Year.nth(0)->income_from_sales = 7'000'000'000;
  for (const auto& [column, on_top] : {std::pair{"sort[2]", true}, {"sort[1]", true}, {"sort[1]", false}}) {
    // The ranking scrolls to the player's own row, so the top has to be sought before row 0 can be
    // read.
    player.play(std::string("tap ") + column + "\nseek CompanyRanking.list[0]");
    EXPECT_EQ(caption_of("CompanyRanking.list[0]").find("7,000,000,000") != std::string::npos, on_top) << column;
  }
}

// However far down the player's company stands, its row is scrolled into view whole.
TEST_F(ManagementPanel, TheRankingShowsThePlayersOwnRowWhole) {
  player.stage("grown-company");
  // Without sales the company falls far down the ranking, so its row has to be scrolled to.
  state().my_company().Year.nth(0)->sold = 0;
  // The card of the row that names the player's company, within the ranking's list.
  const auto own_row = [this]() -> QQuickItem* {
    const QString name = QString::fromStdString(state().my_company().name);
    for (QQuickItem* list : frontend::drawn_items(*player.window().contentItem())) {
      if (list->property("controlKind").toString() != "list") continue;
      // Only texts inside a list count, so the company's name elsewhere on the screen is not
      // mistaken for the row.
      for (QQuickItem* item : frontend::drawn_items(*list)) {
        if (item->property("text").toString() != name && item->property("wholeText").toString() != name) continue;
        while (item != nullptr && !item->property("isBox").toBool()) item = item->parentItem();
        return item;
      }
    }
    return nullptr;
  };
  // Opening, sorting and changing the year each bring the rows up anew, so the scrolling is
  // checked after each.
  for (const char* taps : {R"(tap "RYNEK"
                              tap "RANKING FIRM")",
                           "tap sort[1]\ntap sort[1]", "tap next_year\ntap back_year"}) {
    player.play(taps);
    const QQuickItem* row = own_row();
    ASSERT_NE(row, nullptr) << taps;
    // A row cut off at the list's edge has a visible area smaller than its own rectangle.
    EXPECT_EQ(frontend::visible_area(*row), row->mapRectToScene({0, 0, row->width(), row->height()})) << taps;
  }
}

TEST_F(ManagementPanel, TrainingNeedsMoreThanItsPriceAndGoesToTheChosenRow) {
  player.stage("grown-company");
  const auto person = staff_of_job(state().my_employers, kProgrammer).nth(1);
  person->salary = 4'000;
  // The price is 3 x 4,000 = 12,000, and having just that much still leaves "TAK" refused; the
  // increment below makes it 12,001.
  state().money = 12'000;
  player.play(R"play(
    tap "ZARZĄDZANIE"
    tap "KADRY"
    tap StaffTab.list[1]
    tap "SZKOLENIE"
    cannot "TAK"
    escape
  )play");
  ++state().money;
  player.play("tap \"SZKOLENIE\"\ntap \"TAK\"");
  EXPECT_EQ(person->salary, 4'800);
}

TEST_F(ManagementPanel, AllTabsShareOneSortDirection) {
  player.stage("grown-company");
  // The tap on "PENSJA" has already turned the direction, so the first tap on "CZAS" in another
  // tab puts the longest loan, 48 months, on top and the second the shortest, 6.
  player.play(R"play(
    tap "ZARZĄDZANIE"
    tap "KADRY"
    tap "PENSJA"
    tap "BANK"
    tap "CZAS"
    expect "Czas splaty:  48 m/c"
    tap "CZAS"
    expect "Czas splaty:  6 m/c"
  )play");
}

TEST_F(ManagementPanel, TheSalesTabKeepsItsYearUnderACardAndForgetsItWhenReopened) {
  player.stage("grown-company");
  player.play(R"play(
    tap "ZARZĄDZANIE"
    tap "SPRZEDAŻ"
    tap game_sort[1]
    tap click_next
    expect "2015"
    expect "Liczba wydanych tytułów:          2"
    expect "Tytuł:          Księżycowa Studnia"
  )play");
  EXPECT_THAT(caption_of("list[0]"), HasSubstr("Żelazna Przystań"));
  const auto before = player.texts();
  player.tap("SalesTab.list[0]");
  // The request lays the awards over the open card, so it takes two escapes to get back to the
  // tab.
  player.company().requests.Awards_controller_initialize_in_game.create = true;
  player.wait(0.1);
  player.play("escape\nescape");
  EXPECT_EQ(player.texts(), before);

  // Reopened, the tab counts 7 titles instead of the 2 of 2015, and stepping back starts from the
  // latest year again.
  player.play(R"play(
    tap pokaz[1]
    absent "2015"
    expect "Liczba wydanych tytułów:          7"
    tap click_back
    expect "2018"
  )play");
}

TEST_F(ManagementPanel, ARequestOpensTheHiddenPanelOnItsTab) {
  player.stage("grown-company");
  state().personel_level = 13;  // beyond the last star picture
  player.company().requests.Managment = {.show_credit = true, .show_zarzad = true};
  player.wait(0.1);
  player.expect("Human resources");

  player.escape();
  // Only show_credit is raised now. With both flags up the staff tab came first, so this also
  // checks that show_zarzad was used up by the first request.
  player.company().requests.Managment.show_credit = true;
  player.wait(0.1);
  player.expect("Splac kredyt");
}

}  // namespace
}  // namespace company
