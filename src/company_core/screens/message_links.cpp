/*
 * Works out who sent a message and which one or two links it offers, from the message's kind and
 * the numbers stored in it. Each kind reads those numbers in its own way, so the switches in
 * sender_of and first_link and the tests in second_link must agree with whatever writes the
 * message. Lookups happen when the sender or link is built, and an empty result makes the reader
 * hide that part. Building a link changes nothing in the game; only its `open` writes the `temp`
 * fields and raises request flags.
 */
#include "company_core/screens/message_links.h"

#include <algorithm>
#include <array>

#include "company_core/screens/game_box.h"

namespace company {
namespace {

using Sender = std::optional<MessageSender>;
using Link = std::optional<MessageLink>;

struct Department {
  int kind;
  const char* name;
  const char* image;
  // A pointer to the member, not a value, so the sender shows the department's level at the time
  // of display rather than when the message was written.
  int GameManager::*level;
};
constexpr auto kDepartments = std::to_array<Department>({
    {kResearchMessage, "Zespół badawczy", "message/technology", &GameManager::technology_level},
    {kLoanMessage, "Dział finansowy", "message/credit", &GameManager::finance_level},
    {kTestMessage, "Dział testów", "message/test", &GameManager::tester_level},
    {kFinanceMessage, "Dział finansowy", "message/cash", &GameManager::finance_level},
    {kSalesReportMessage, "Dział finansowy", "message/cash", &GameManager::finance_level},
    {kBoxOfficeMessage, "Dział finansowy", "message/cash", &GameManager::finance_level},
    {kPersonnelMessage, "Dział HR", "message/hr", &GameManager::personel_level},
    {kProgrammingMessage, "Dział programistyczny", "message/programmer", &GameManager::programmer_level},
    {kGraphicsMessage, "Dział graficzny", "message/designer", &GameManager::designer_level},
    {kMarketingMessage, "Dział marketingowy", "message/marketing", &GameManager::fans_level},
    {kGenreLevelMessage, "Dział projektowy", "message/projektant", &GameManager::projekt_level},
    {kDesignMessage, "Dział projektowy", "message/projektant", &GameManager::projekt_level},
    {kTestingLevelMessage, "Dział testów", "message/test", &GameManager::tester_level},
});

// The first table wins if both hold the id; the result is null if neither does. It serves records
// that move between two tables, such as brands that expire.
template <class Record>
std::shared_ptr<Record> find_in_either(const Table<Record>& first, const Table<Record>& second, int id) {
  return first.contains(id) ? first.at(id) : second.get(id);
}

Sender department_of(const GameManager& state, int kind) {
  const auto found = std::ranges::find(kDepartments, kind, &Department::kind);
  // A kind without a row has no sender. kSalesMessage is such a kind: the reader shows the game's
  // cover for it.
  if (found == kDepartments.end()) return {};
  return MessageSender{found->name, found->image, state.*found->level};
}

Link festival_link(CompanyGame& game, const Message& letter) {
  // The festival is found by its place in the table, while `temp6` below takes its id, so the two
  // must not be swapped.
  const auto festival = game.state.festival.get_nth(letter.i1);
  if (!festival) return {};
  // The letter's round is turned into a year and matched with the holdings' names. With holdings
  // for years 3, 4 and 5, a letter from year 4 gives position 1. A year without a holding gives no
  // link.
  const auto holding = std::ranges::find(festival->year, year_of_round(letter.time), &Festival_year::name);
  if (holding == festival->year.end()) return {};
  const int position = static_cast<int>(holding - festival->year.begin());
  // Captures the id and position by value, as the local pointer and iterator are gone by the time
  // of the click.
  return MessageLink{"Pokaż festiwal", festival->logo, [&game, id = festival->id, position] {
                       game.state.temp6 = id;
                       game.requests.awards_internal.select_year = position;
                       game.requests.Awards_controller_initialize.create = true;
                     }};
}

Link game_link(CompanyGame& game, int id, const char* text = "Pokaż grę") {
  if (!game.state.games_publish.contains(id)) return {};
  return MessageLink{text, "game", [&game, id] { open_game_card(game, id); }};
}

Link project_link(CompanyGame& game, int id) {
  // A project still in my_games opens its own card; otherwise the id is tried among the published
  // games, so an old message about a project can still lead to the finished game.
  if (!game.state.my_games.contains(id)) return game_link(game, id);
  return MessageLink{"Pokaż grę", "game", [&game, id] {
                       game.state.temp = id;
                       game.requests.GameInfoPublish_Controller.create_popup_variable = true;
                     }};
}

Link brand_link(CompanyGame& game, int id) {
  // Looks only in the player's company, while sender_of searches my_brands and my_brands_expired,
  // so sender and link are decided separately.
  if (!game.state.my_company().Brand.contains(id)) return {};
  return MessageLink{"Pokaż markę", "brand", [&game, id] {
                       // The company goes in `temp` and the brand in `temp5`; both are set before
                       // the request is raised.
                       game.state.temp = game.state.id_my_company;
                       game.state.temp5 = id;
                       game.requests.Brand_controller_initialize.create = true;
                     }};
}

Link license_link(CompanyGame& game, int id) {
  if (!game.state.license.contains(id)) return {};
  return MessageLink{"Pokaż licencję", "game", [&game, id] {
                       game.state.temp = id;
                       game.state.temp_bool = true;
                     }};
}

Link box_office_link(Requests& requests) {
  return MessageLink{"Pokaż boxoofice", "cash", [&requests] {
                       requests.boxoffice_controller.create = true;
                       requests.boxoffice_internal_controller.back_year1 = true;
                     }};
}

Link management_link(const char* text, const char* icon, bool& tab) {
  // Captures the flag itself, not its value, so it must outlive the link; first_link passes flags
  // that live in game.requests.
  return MessageLink{text, icon, [&tab] { tab = true; }};
}

}  // namespace

Sender sender_of(const GameManager& state, const Message& letter) {
  switch (letter.typ) {
    case kFestivalMessage:
    case kAwardMessage:
      // Festivals have no level of their own here, so they are given the highest; the logo's name
      // also serves as the sender's name.
      if (const auto festival = state.festival.get_nth(letter.i1)) {
        return MessageSender{festival->logo, "message/" + festival->logo, kMaxLevel};
      }
      return {};
    case kProductionMessage:
      if (const auto team = state.my_teams.get(letter.i2)) {
        return MessageSender{team->name, logo_sprite(team->logo), team->umiejetnosci_to_star()};
      }
      return {};
    case kBrandMessage:
    case kLicenseMessage:
      if (const auto brand = find_in_either(state.my_brands, state.my_brands_expired, letter.i1)) {
        return MessageSender{brand->name, "message/brand", brand->quality};
      }
      return {};
    case kDirectorMessage:
      // A director may be free or already hired, so both tables are searched.
      if (const auto director = find_in_either(state.free_employers, state.my_employers, letter.i1)) {
        return MessageSender{director->name, "message/director", director->skill};
      }
      return {};
    case kTeamMemberMessage:
      // Name and level come from the message itself, so this sender needs no lookup and cannot
      // vanish.
      return MessageSender{letter.info_1, "message/employer", letter.i2};
    case kBoardMessage:
      return MessageSender{"Zarząd", "message/company", state.headquarters().star};
    // Every kind without a case above falls to the department table, so a new department needs
    // only a row there.
    default:
      return department_of(state, letter.typ);
  }
}

Link first_link(CompanyGame& game, const Message& letter) {
  auto& tabs = game.requests.Managment;
  switch (letter.typ) {
    case kFestivalMessage:
    case kAwardMessage:
      return festival_link(game, letter);
    case kProductionMessage:
    case kTestMessage:
    case kTeamMemberMessage:
      return project_link(game, letter.i1);
    case kBrandMessage:
    case kLicenseMessage:
      return brand_link(game, letter.i1);
    case kSalesMessage:
    case kGenreLevelMessage:
      // Unlike project_link, this does not look among unfinished projects: the id must be that of
      // a published game.
      return game_link(game, letter.i1, "Pokaż gre");
    case kBoxOfficeMessage:
      return box_office_link(game.requests);
    case kLoanMessage:
      return management_link("Pokaż pożyczki", "cash", tabs.show_credit);
    case kFinanceMessage:
      return management_link("Pokaż finanse", "cash", tabs.show_finance);
    case kSalesReportMessage:
      return management_link("Pokaż sprzedaż", "cash", tabs.show_sprzedaz);
    case kBoardMessage:
      return management_link("Pokaż zarząd", "company", tabs.show_zarzad);
    default:
      return {};
  }
}

Link second_link(CompanyGame& game, const Message& letter) {
  // For these two kinds the first link leads to the festival or the brand, and this one to the
  // game, if it is still published.
  if (letter.typ == kAwardMessage || letter.typ == kBrandMessage) return game_link(game, letter.i2);
  if (letter.typ == kLicenseMessage) return license_link(game, letter.i2);
  return {};
}

}  // namespace company
