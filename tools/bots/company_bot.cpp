/*
 * Plays a company month by month by tapping named controls, with every choice worked out from the
 * live game state. play_company founds a company if needed, clears the pop-ups and repeats
 * play_month, which runs its steps in a fixed order and ends the month last. The steps test need
 * and money before they tap, so a poor company passes through most of a month quickly. Choices go
 * through best_of: a record without a score is out, the earliest of equals wins, and the position
 * found is the row that gets tapped.
 */
#include "bots/company_bot.h"

#include <fmt/core.h>

#include <optional>

#include "bots/best_of.h"
#include "company_core/rules/research.h"
#include "company_products/rules/brands.h"
#include "company_products/rules/project_plan.h"
#include "company_products/rules/technology_levels.h"
#include "company_staff/rules/finances.h"
#include "company_staff/rules/personnel.h"
#include "company_staff/rules/team_draft.h"

namespace bots {
namespace {

using namespace company;

constexpr Money kReserve = 400'000;
constexpr Money kBorrowBelow = 1'000'000;
constexpr Money kRepayAbove = 2'000'000;
constexpr int kMostTeams = 3;
constexpr int kMostPlatforms = 4;  // a fifth costs quality
constexpr int kMostPopups = 30;
constexpr int kFirstUnlockEffect = 10;  // from here on research mostly opens genres and platforms

int ability(const Employers& person) { return person.skill + person.speed; }

class CompanyBot {
 public:
  explicit CompanyBot(driver::Player& player) : player_(player), state_(player.company().state) {}

  void found_company() {
    tap("free_game_on");
    player_.type("name", "Automat");
    tap("CreateGame");
    player_.wait_until([this] { return player_.can_tap("click_new_round"); }, "the first month");
  }

  // form_team comes before fill_vacancies so that a new team can get its people in the same month,
  // and create_brand before start_projects, which needs a brand to choose. The round button comes
  // last because it ends the month; close_popups then makes it tappable again.
  void play_month() {
    publish_finished_games();
    visit_bank();
    research();
    raise_technology_level();
    move_house();
    form_team();
    fill_vacancies();
    if (state_.directors.size() < state_.maks_director) hire(kDirector);
    train_someone();
    if (state_.my_brands.empty()) create_brand();
    take_licence();
    start_projects();
    tap("click_new_round");
    close_popups();
  }

  void close_popups() {
    // The limit turns a dialog that Escape cannot close into an error instead of an endless loop.
    for (int closed = 0; !player_.can_tap("click_new_round"); ++closed) {
      if (closed == kMostPopups) throw driver::PlayError("a pop-up does not close:\n" + player_.screen());
      player_.escape();
    }
  }

 private:
  void tap(const std::string& control) { player_.tap(control); }
  void tap(std::string_view control, int number) { tap(fmt::format("{}[{}]", control, number)); }
  void tap_times(const std::string& control, int times) {
    for (int done = 0; done < times; ++done) tap(control);
  }
  void confirm() {
    tap("\"TAK\"");
    close_popups();
  }

  // Whether the cash beyond the reserve would pay the price so many times.
  bool affords(Money price, int times) const { return state_.money - kReserve > price * times; }

  void publish_finished_games() {
    const auto finished = [](const Game& project) { return score_if(project.time_to_publish == 0, 0); };
    // All finished games score 0, so the first one wins. The row is looked up again after each
    // publishing because the list may have changed, and the loop ends only once no game has
    // time_to_publish at 0.
    while (const auto row = best_of(state_.my_games, finished)) {
      tap("Get_Panel_Games");
      tap("list", *row);
      tap("click_publish");
      confirm();
    }
  }

  void visit_bank() {
    const bool borrows = state_.money < kBorrowBelow && within_credit_limit(state_);
    const bool repays = state_.money > kRepayAbove && !state_.my_credit.empty();
    if (!borrows && !repays) return;
    tap("open_managment");
    tap("\"BANK\"");
    if (repays) tap("pokaz_bank_mycredit");
    if (borrows) tap("BankTab.list", best_of(state_.credit, [](const Credit& loan) { return loan.amount(); }).value());
    // Both errands end on this control. They never meet: one needs cash below 1,000,000, the other
    // above 2,000,000.
    tap("get_credit");
    confirm();
  }

  // What opens something new comes first, then the cheapest.
  std::shared_ptr<Technology> next_technology() const {
    // With a dzialanie of 10 and costs of 300 an item scores 700; with 9 and costs of 50 it scores
    // -50. The bonus decides as long as the costs differ by less than 1,000.
    const auto position = best_of(state_.technology, [this](const Technology& item) {
      return score_if(item.level < state_.company_level && item.id != state_.technology_actual_id,
                      (item.dzialanie >= kFirstUnlockEffect ? 1'000 : 0) - item.costs);
    });
    return position ? state_.technology.nth(*position) : nullptr;
  }

  // The panel lists only what is on offer in one category, so the item is found there again by id;
  // its position in state_.technology would be the wrong row. Category 2 takes two taps on
  // click_next.
  void pick_technology(const Technology& item) {
    const auto wanted = [&item](const Technology& each) { return score_if(each.id == item.id, 0); };
    tap("click_technology");
    tap_times("click_next", item.category);
    tap("technology_view", best_of(technologies_on_offer(state_, item.category), wanted).value());
  }

  void research() {
    if (const auto item = next_technology(); item && state_.technology_actual_id == 0) {
      pick_technology(*item);
      tap("click_technology_start");
    }
    // Asked afresh, because the research started above is now the current one and next_technology
    // leaves that out. The purchase thus goes to another item.
    if (const auto item = next_technology(); item && affords(technology_price(state_, *item), 5)) {
      pick_technology(*item);
      tap("buy_technology");
      confirm();
    }
  }

  void raise_technology_level() {
    if (state_.technology_level >= kMaxLevel || !affords(next_technology_step(state_).price, 6)) return;
    tap("technology_level_click");
    tap(fmt::format("\"POZIOM {}\"", state_.technology_level));
    confirm();
  }

  void move_house() {
    const auto city = best_of(
        state_.siedziby, [this](const Siedziba_class& each) { return score_if(affords(each.cost, 100), each.star); });
    // An empty city compares as less than any number, so this also returns when no city is
    // affordable, and the dereference below is sound. It only moves forward: from 1 to 3 takes two
    // taps on next.
    if (state_.siedziba_zmiana || city <= state_.siedziba_select) return;
    tap("open_managment");
    tap("siedziba_select");
    tap_times("next", *city - state_.siedziba_select);
    tap("accept");
    close_popups();
  }

  // Takes the ablest candidate who will come; false when nobody will.
  bool hire(int job) {
    // The row counts within the candidates of this job, which is why show_job has to be tapped
    // before the list.
    const auto row = best_of(staff_of_job(state_.free_employers, job), [this](const Employers& candidate) {
      return score_if(!is_too_good(state_, candidate), ability(candidate));
    });
    if (!row) return false;
    tap("Get_Panel_Employers");
    tap("show_job", job);
    tap("list", *row);
    tap("zatrudnij");
    close_popups();
    return true;
  }

  void form_team() {
    const int teams = state_.my_teams.size();
    // The first team is formed whatever the cash. The second needs more than 1,900,000 with the
    // reserve, the third more than 3,400,000.
    if (teams >= kMostTeams || (teams > 0 && !affords(1'500'000, teams))) return;
    tap("Get_Panel_Teams");
    tap("show_teams_popup");
    player_.type("team_name", fmt::format("Zespół {}", teams + 1));
    tap("accept_popup_add_team");
  }

  void fill_vacancies() {
    const int slots = static_cast<int>(kFirstSpecialistSlot) + state_.unlocked_people;
    for (int team = 0; team < state_.my_teams.size(); ++team) {
      for (int slot = 0; slot < slots; ++slot) fill_vacancy(team, slot);
    }
  }

  void fill_vacancy(int team, int slot) {
    const auto seat = static_cast<std::size_t>(slot);
    // hire() stands last because it acts: it runs only for an empty seat, and the taps below
    // follow only when somebody was hired to sit there.
    if (state_.my_teams.nth(team)->members.at(seat)->job != kNoJob || !hire(TeamDraft::job_of(seat))) return;
    tap("Get_Panel_Teams");
    tap("list", team);
    tap("show_popup_employers", slot);
    tap("accept_change_person");
    tap("accept_popup_add_team");
  }

  // The jobs take turns by month.
  void train_someone() {
    const int job = kProgrammer + state_.round % kSpecialist;
    // The negative score picks the weakest: abilities 40 and 70 score -40 and -70, so 40 is
    // trained. The limit is doubled because ability() adds two values.
    const auto row = best_of(staff_of_job(state_.my_employers, job), [this](const Employers& person) {
      return score_if(ability(person) < 2 * kMaxLevel && affords(training_cost(person), 30), -ability(person));
    });
    if (!row) return;
    tap("open_managment");
    tap("\"KADRY\"");
    tap("show_job", job);
    tap("StaffTab.list", *row);
    tap("employer_szkolenie");
    confirm();
  }

  void create_brand() {
    tap("Get_Panel_Brand");
    tap("show_brandpoup");
    tap("titles_load_refresh");
    tap("create_brand");
  }

  // One at a time.
  void take_licence() {
    if (!records_if(state_.my_brands, &Brand::licensed).empty()) return;
    const auto row = best_of(state_.license, [this](const License& licence) {
      return score_if(license_refusal(state_, licence).empty() && affords(licence.price, 4), licence.quality);
    });
    if (!row) return;
    tap("Get_Panel_License");
    tap("list", *row);
    tap("click_buy");
    confirm();
  }

  void start_projects() {
    // Each started project has to make its team busy, since the loop runs until no free team is
    // left.
    for (int team = next_free_team(state_, -1); team >= 0; team = next_free_team(state_, -1)) {
      start_project(*state_.my_teams.nth(team));
    }
  }

  // The wizard offers the first free team by itself.
  void start_project(const Teams& team) {
    // Doubling the quality lets a licence only break ties: quality 5 with one scores 11 and still
    // loses to quality 6 without, at 12.
    const auto appeal = [](const Brand& brand) { return 2 * brand.quality + (brand.licensed() ? 1 : 0); };
    tap("Get_Panel_Games");
    tap("open_popup");
    tap("brands", best_of(state_.my_brands, appeal).value());
    go_on(1);
    tap("titles_load_refresh");
    go_on(2);
    choose_platforms();
    go_on(3);
    if (!is_done_in_half_a_year(team)) tap("click_internal_next");
    go_on(1);
    tap("agencies", best_agency());
    go_on(1);
    tap("create_game");
  }

  void go_on(int steps) { tap_times("click_button_next", steps); }

  void choose_platforms() {
    // Goes down from the highest code, so platforms with high codes take the four places first.
    for (int code = kPs4, chosen = 0; code >= kPc && chosen < kMostPlatforms; --code) {
      if (!platform_researched(state_, code)) continue;
      tap("platform_click", code);
      ++chosen;
    }
  }

  bool is_done_in_half_a_year(const Teams& team) const {
    // At company level 2 a team with games_work() of 50 reaches 6 * (50 - 6) = 264.
    return 6 * (team.games_work() - 3 * state_.company_level) >= state_.maks_quality;
  }

  // The cheapest that buys the best class within the budget.
  int best_agency() const {
    const auto advert_class = [this](const Reklama& agency) {
      return score_if(affords(agency.cost, 8), reklama(state_.company_level, agency.cost + kSmallestSpend));
    };
    // With no agency in the budget the first row is taken, as the wizard is walked through with
    // one chosen.
    return best_of(state_.reklama, advert_class).value_or(0);
  }

  driver::Player& player_;
  const GameManager& state_;
};

}  // namespace

void play_company(driver::Player& player, int until_round) {
  CompanyBot bot(player);
  if (player.program().scenes.scene_name() == "Start") bot.found_company();
  // play_month starts on the bare month screen, and a game taken up midway may have dialogs open.
  bot.close_popups();

  const GameManager& state = player.company().state;
  while (state.round < until_round && !state.ended()) bot.play_month();
  player.tap("Get_Panel_Message");
  if (state.ended()) player.tap("click_new_round");
}

}  // namespace bots
