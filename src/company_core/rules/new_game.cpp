/*
 * Sets up campaigns and free games and keeps the record of a won campaign. Both start functions
 * lead to start, which wipes the old state, founds the player's company, posts the welcome
 * message, stores the terms in GameType and has the world generated. Progress between games lives
 * in the preferences: check_campaign_goals writes it there and CreateKampania reads it to decide
 * which campaigns are open.
 */
#include "company_core/rules/new_game.h"

#include <fmt/core.h>

#include <array>

#include "company_core/rules/world.h"
#include "engine/preferences.h"

namespace company {
namespace {

constexpr auto kCampaignsWonKey = "kampanie";
// Indexed by difficulty from 0 to 4, so a higher number means less money.
constexpr std::array<Money, kDifficultyCount> kStartingCapital{2'000'000, 1'600'000, 1'400'000, 1'000'000, 800'000};

// Drops every record of the old game along with its pending requests. `kampanie` and the
// preferences are not part of the state and survive. References to records of the old state must
// not be used after this.
void reset(CompanyGame& game) {
  game.state = GameManager{};
  game.requests = Requests{};
}

void found_company(GameManager& state, const Kampania& terms) {
  // The capital is entered twice, here as the player's cash and below in the company's own record.
  state.money = terms.money;
  state.difficulty = terms.skill;
  const auto own = state.create(Company{.name = terms.company_name,
                                        .logo = terms.company_logo,
                                        .money = terms.money,
                                        .level_company = 1,
                                        .sold_last_year = 20'000'000,
                                        .my_company = true});
  add(state.company, own);
  state.id_my_company = own->id;
}

void welcome_message(GameManager& state, const std::string& postscript) {
  const std::string text =
      "Witamy w firmie. Twoim celem jest rozwinięcie tej początkującej firmy do magnata finansowego w branży "
      "multimedialnej. Rozpocznij od zatrudnienia personelu i stworzenia zespołu, który zajmie się produkcją gier. "
      "\n\nW kolejnym etapie wybierz technologię do opracawania przez nasz zespół badawczy oraz stwórz markę firmującą "
      "nasze tytuły.\n\n";
  state.post({"Zarząd:   Wiadomość powitalna", "company", text + postscript, kBoardMessage});
}

enum class Terms : bool { kKept, kMadeNow };

// Takes its terms by value: they may be the very record that the reset replaces. A campaign keeps the id that the
// start scene gave it; the free game's settings are a record of the new game, made after its welcome message, so the
// world's records take the ids that follow it.
void start(CompanyGame& game, Kampania terms, const std::string& postscript, Terms made) {
  reset(game);
  found_company(game.state, terms);
  welcome_message(game.state, postscript);
  if (made == Terms::kMadeNow) terms.id = game.state.next_id();
  // Moves the strings out of `terms`, so nothing may read it after this. It comes before the world
  // is generated, which therefore finds the new game's terms in place.
  game.state.GameType = std::move(terms);
  set_free_game(game);
}

}  // namespace

// The list shows the progress at the time of the call. A win recorded later changes only the
// preference, so the list has to be rebuilt before the second campaign opens.
void CreateKampania(CompanyGame& game) {
  const int won = game.preferences().get(kCampaignsWonKey);
  std::array campaigns{
      Kampania{.name = "STARTUP",
               .company_name = "MULTIMEDIA GROUP",
               .company_logo = "15",
               .money = 3'000'000,
               .skill = 2,
               .wymagania = kThreeGoals,
               .odblock = won == 0 || won == 1},
      Kampania{.name = "SPORT",
               .company_name = "FN SPORTS",
               .company_logo = "25",
               .money = 2'000'000,
               .skill = 4,
               .wymagania = kNoRequirement,
               .odblock = won == 1},
  };
  game.kampanie.clear();
  for (Kampania& campaign : campaigns) {
    // Both campaigns get the same goal figures; `wymagania` is what sets them apart.
    campaign.w1 = 40'000'000;
    campaign.w2 = 1'000'000;
    campaign.w3 = kMaxLevel;
    add(game.kampanie, game.state.create(campaign));
  }
}

void start_campaign(CompanyGame& game, const Kampania& campaign) { start(game, campaign, "", Terms::kKept); }

void start_free_game(CompanyGame& game, const FreeGameSetup& setup) {
  // Looked up before start resets anything, so a difficulty outside the table throws while the
  // running game is still intact.
  const Money capital = starting_capital(setup.difficulty);
  const Kampania terms{.name = "Wolna gra",
                       .company_name = setup.company_name,
                       .company_logo = std::to_string(setup.logo),
                       .money = capital,
                       .skill = setup.difficulty};
  start(game, terms,
        fmt::format("Nazwa firmy:  {}\n\nKapitał początkowy:  {}", setup.company_name, game.amount(capital)),
        Terms::kMadeNow);
}

// Difficulty 2 gives 1,400,000. A negative number turns into a huge index, so it throws
// std::out_of_range just like one that is too high.
Money starting_capital(int difficulty) { return kStartingCapital.at(static_cast<std::size_t>(difficulty)); }

void check_campaign_goals(CompanyGame& game) {
  auto& preferences = game.preferences();
  // The second test avoids writing the preference again on later calls once the win is stored.
  if (game.state.GameType.goals_reached(game.state) && preferences.get(kCampaignsWonKey) != 1) {
    preferences.set(kCampaignsWonKey, 1);
  }
}

}  // namespace company
