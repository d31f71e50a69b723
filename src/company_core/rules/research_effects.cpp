/*
 * Turns the effect code of a finished technology into changes of the game state. dzialanie posts
 * the news, then sends codes 1 to 3 to apply_management and the rest to apply_development, which
 * handles the named steps and leaves other codes to the lookup tables in apply_one_off. Many steps
 * only fill a counter, and the department rises when it is full. Items outside codes 1 to 3 also
 * count towards the company's own level.
 */
#include "company_core/rules/research_effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "company_core/rules/research_news.h"
#include "engine/strings.h"

namespace company {
namespace {

// The effect codes that are not in one of the tables below.
enum Effect : int {
  // Codes 1 to 3 must stay together, as dzialanie tests them as a range. The gap before 11 is
  // there because 10 is a genre code in the table below.
  kTeamSize = 1,
  kTeamSpeed,
  kTeamSkill,
  kPersonnelLevel,
  kMarketingStep,
  kStaffHappiness,
  kProgrammingStep,
  kGraphicsStep,
  kDesignStep,
  kTestingLevel = 11,
};

struct GenreUnlock {
  int effect;
  std::size_t genre;
};
// The second number is an index into state.typeGame, so effect 10 opens genre 13.
constexpr auto kGenreUnlocks = std::to_array<GenreUnlock>(
    {{10, 13}, {13, 5}, {14, 8}, {16, 1}, {18, 10}, {19, 7}, {20, 6}, {21, 3}, {24, 2}, {30, 4}});

struct PlatformUnlock {
  int effect;
  // Points to a member of GameManager, so that one row can name the flag it sets and no branch per
  // platform is needed.
  bool GameManager::*unlocked;
};
constexpr auto kPlatformUnlocks = std::to_array<PlatformUnlock>({
    {12, &GameManager::android},
    {15, &GameManager::xbox360},
    {17, &GameManager::xone},
    {22, &GameManager::ps3},
    {23, &GameManager::ps4},
});

// Only these take a department to its top level.
struct Breakthrough {
  int effect;
  int GameManager::*level;
  const ResearchNews* news;
};
constexpr auto kBreakthroughs = std::to_array<Breakthrough>({
    {25, &GameManager::personel_level, &personel_new_level},
    {26, &GameManager::programmer_level, &programmer_message},
    {27, &GameManager::fans_level, &marketing_message},
    {28, &GameManager::designer_level, &designer_message},
    {29, &GameManager::projekt_level, &projekt_message},
});

constexpr Money koszty = 2'500;  // what a department's rise adds to the fixed costs
constexpr int kMostDirectors = 4;

void announce(GameManager& state, const ResearchNews& news, const std::string& closing = {}) {
  state.post({news.header, news.logo, news.text + closing, news.kind});
}

// Raises the fixed costs for good and quotes the same constant in the message, so the text stays
// true if the amount changes.
void department_rise(CompanyGame& game, const ResearchNews& news) {
  game.state.fixed_cost += koszty;
  announce(game.state, news,
           fmt::format("\n\nWprowadzenie nowych sposobów działania zwiększa koszty stałe firmy o {} miesięcznie.",
                       game.amount(koszty)));
}

// Counts one item; true when that completes the counter, which then starts again at 1.
bool completes(int& counter, int threshold) {
  if (++counter < threshold) return false;
  // Restarting at 1 makes later rounds one item shorter than the threshold: with a threshold of 5,
  // the count goes 2, 3, 4, 5 and the fourth item completes it.
  counter = 1;
  return true;
}

// Steps stop one short of the top level.
bool step_up(int& level) {
  if (level >= kMaxLevel - 1) return false;
  ++level;
  return true;
}

void finance_step(GameManager& state, int effect) {
  if (!completes(state.finance_level_licz, 5)) return;
  // Unlike step_up, this may reach the top level itself. At the top the counter still runs,
  // because it also drives the director check below.
  if (state.finance_level < kMaxLevel) {
    ++state.finance_level;
    announce(state, finance_message);
  }
  // Only the item that fills the counter matters. If that is a team speed item, a place for a
  // director is added, from company level 3 and up to four in all.
  if (effect == kTeamSpeed && state.company_level >= 3 && state.maks_director < kMostDirectors) {
    ++state.maks_director;
    announce(state, director_new_message);
  }
}

void apply_management(GameManager& state, int effect) {
  finance_step(state, effect);
  if (effect == kTeamSize) ++state.unlocked_people;
  // Reaches the teams that exist now; one founded later is not changed by this item.
  for (const auto& team : state.my_teams.values()) {
    if (effect == kTeamSpeed) ++team->speed_add;
    if (effect == kTeamSkill) ++team->skill_add;
  }
}

void marketing_step(CompanyGame& game) {
  GameManager& state = game.state;
  if (!completes(state.fans_level_licz, 4)) return;
  // The longer selling time comes only with a real rise in level, while the costs and the message
  // below come with each full counter.
  if (step_up(state.fans_level)) ++state.time_to_end_sold;
  department_rise(game, marketing_message);
}

// References into the game state, bundled for a single craft_step call; not meant to be stored.
struct CraftStep {
  int& level;
  int& counter;
  int threshold;
  int quality_gain;
  const ResearchNews& news;
};

void craft_step(CompanyGame& game, const CraftStep& step) {
  // Runs for every item, not only when the counter fills. Below 250 the full gain applies and
  // after that only 1: from 249 a gain of 5 leads to 254, then 255. This is the limit that work_on
  // checks in production.
  game.state.maks_quality += game.state.maks_quality < 250 ? step.quality_gain : 1;
  if (!completes(step.counter, step.threshold)) return;
  step_up(step.level);
  department_rise(game, step.news);
}

// No code appears in more than one table, so at most one of the three blocks acts. A code found in
// none changes nothing here.
void apply_one_off(CompanyGame& game, int effect) {
  GameManager& state = game.state;
  if (const auto* found = std::ranges::find(kGenreUnlocks, effect, &GenreUnlock::effect);
      found != kGenreUnlocks.end()) {
    state.typeGame.at(found->genre) = 1;
    announce(state, new_gatunek_message);
  }
  if (const auto* found = std::ranges::find(kPlatformUnlocks, effect, &PlatformUnlock::effect);
      found != kPlatformUnlocks.end()) {
    // The arrow binds tighter than the member pointer operator, so this reads the pointer from the
    // row first and then applies it to the state.
    state.*found->unlocked = true;
    announce(state, programmer_new_platform_message);
  }
  if (const auto* found = std::ranges::find(kBreakthroughs, effect, &Breakthrough::effect);
      found != kBreakthroughs.end()) {
    // Sets the top level directly, past the limit in step_up and whatever the department's counter
    // says.
    state.*found->level = kMaxLevel;
    department_rise(game, *found->news);
  }
}

void apply_development(CompanyGame& game, int effect) {
  GameManager& state = game.state;
  switch (effect) {
    case kPersonnelLevel:
      ++state.personel_level;
      return department_rise(game, personel_new_level);
    case kMarketingStep:
      return marketing_step(game);
    case kStaffHappiness:
      ++state.personel_happy;
      return;
    case kProgrammingStep:
      return craft_step(game, {state.programmer_level, state.programmer_level_licz, 3, 5, programmer_message});
    // The last two numbers are the counter's threshold and the gain in the quality limit per item.
    case kGraphicsStep:
      // The threshold depends on the level at this moment, so from level 8 on each rise takes one
      // item more.
      return craft_step(game, {state.designer_level, state.designer_level_licz, state.designer_level <= 7 ? 4 : 5, 5,
                               designer_message});
    case kDesignStep:
      return craft_step(game, {state.projekt_level, state.projekt_level_licz, 3, 3, projekt_message});
    case kTestingLevel:
      // Moves two levels at a time, so 4 becomes 6. From 6 on, a company above level 3 no longer
      // redraws its testers' error.
      state.tester_level = std::min(state.tester_level + 2, kMaxLevel);
      return department_rise(game, tester_message);
    default:
      return apply_one_off(game, effect);
  }
}

void company_new_level_message(GameManager& state) {
  const std::string text = fmt::format(
      "Gratulacje! Ostatnie inwestycje w nowe technologie podniosły jakość tworzonych przez nas produktów. Nasza firma "
      "osiągnęła właśnie poziom {} ({}). \n\nPoziom firmy wpływa na wiele czynników między innymi na jakość tworzonych "
      "gier, zadowolenie pracowników, potencjał reklamowy ale również na koszty działania firmy.\n\n",
      engine::to_lower(company_level_name(state.company_level)), state.company_level);
  state.post({state.my_company().name + ":   Nowy poziom!", "marketing", text, kMarketingMessage});
}

void check_new_company_level(GameManager& state) {
  // At the top level the test stops before the increment, so the counter rests. Otherwise the
  // tenth item brings the rise.
  if (state.company_level >= kMaxLevel || ++state.technology_licz < 10) return;
  // Restarts at 0, so each level takes ten full items, unlike the counters in completes.
  state.technology_licz = 0;
  // Raised before the message, which names the new level. A higher level also makes technologies
  // dearer and the monthly setback in production larger.
  ++state.company_level;
  company_new_level_message(state);
}

}  // namespace

void dzialanie(CompanyGame& game, const Technology& item) {
  const std::string text = fmt::format("Nasz zespół badawczy ukończył technologię:   {}\n\nOdblokowana korzyść:  {}",
                                       item.name, item.profit);
  // Posted before the effect is applied, so news of a risen department or company level follows
  // the news of the technology that caused it.
  game.state.post({"Ukończona technologia:   " + item.name, "technology", text, kResearchMessage});

  if (item.dzialanie >= kTeamSize && item.dzialanie <= kTeamSkill) {
    apply_management(game.state, item.dzialanie);
  } else {
    apply_development(game, item.dzialanie);
    check_new_company_level(game.state);
  }
}

}  // namespace company
