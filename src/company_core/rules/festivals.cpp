/*
 * Holds one festival per call and hands out its awards. festival_finish sorts last year's games by
 * quality and passes them to hold, which walks the Programme of the current festival: for each
 * Category select_best_game picks a winner, and give_award records it and applies its Prize.
 * announce_results then lists the winners and asks for the awards view. state.last_festival
 * selects both the Programme and the festival record and also goes into the messages, so it moves
 * on only when the rest is done.
 */
#include "company_core/rules/festivals.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "company_core/rules/research.h"
#include "company_core/rules/year_reports.h"

namespace company {
namespace {

// A value of state.last_festival, so it must stay equal to the position of this festival's
// programme in festival_pl.
constexpr int kGamescom = 1;

// The winner is drawn among places `first` to `last`, by quality, of the games that qualify.
struct Selection {
  // A plain function pointer: the filters below cannot capture anything, which is why genre,
  // ratings and platforms are template arguments.
  bool (*qualifies)(const Game&);
  int first;
  int last;
};

constexpr bool any_game(const Game&) { return true; }

template <int genre>
constexpr Selection kBestOfGenre{[](const Game& title) { return title.type_game == genre; }, 1, 1};
template <int... ratings>
constexpr Selection kBestForAge{[](const Game& title) { return ((title.pegi == ratings) || ...); }, 1, 1};
// A game that runs on one of the listed platforms is enough to qualify. The award goes to the best
// or the second best of them.
template <int... platforms>
constexpr Selection kBestOnPlatform{[](const Game& title) { return (title.runs_on(platforms) || ...); }, 1, 2};
constexpr Selection kBestOverall{any_game, 1, 3};
// Deliberately skips the top places: the draw is from the fifth to the tenth. With only three
// games on the list the third one wins, whatever is drawn.
constexpr Selection kInnovation{any_game, 5, 10};

struct Category {
  const char* title;
  Selection selection;
  bool counted = false;  // towards the player's run of wins
};

// The categories of E3, Gamescom and BAFTA, in the order of the awards' effects.
using Programme = std::array<Category, kAwardsPerHolding>;
// The outer order follows state.last_festival and the inner order follows kPrizes. Every programme
// needs its full six rows, because a shorter one would still compile and leave a null title and a
// null filter at its end.
constexpr std::array festival_pl{
    Programme{{
        {"NAJLEPSZA GRA", kBestOverall, true},
        {"NAJLEPSZA GRA RPG", kBestOfGenre<kRpg>},
        {"NAJLEPSZA GRA FPS", kBestOfGenre<kFps>},
        {"NAJLEPSZA GRA SPORTOWA", kBestOfGenre<kSports>},
        {"NAJLEPSZA GRA STRATEGICZNA", kBestOfGenre<kStrategy>},
        {"NAJLEPSZA GRA SIECIOWA", kBestOfGenre<kNetwork>},
    }},
    Programme{{
        {"NAJLEPSZA GRA", kBestOverall, true},
        {"NAJLEPSZA GRA DLA DZIECI", kBestForAge<1, 2>, true},
        {"NAJLEPSZA GRA DLA DOROSŁYCH", kBestForAge<4, 5>},
        {"NAJWIĘKSZE ZASKOCZENIE", kInnovation},
        {"NAJBARDZIEJ INNOWACYJNA GRA ROKU", kInnovation},
        {"NAGRODA PUBLICZNOŚCI", kBestOverall},
    }},
    Programme{{
        {"NAJLEPSZA GRA", kBestOverall},
        {"NAJLEPSZA GRA MOBILNA", kBestOnPlatform<kMobile>},
        {"NAJLEPSZA GRA PS3/XBOX360", kBestOnPlatform<kXbox360, kPs3>},
        {"NAJLEPSZA GRA PS4/XBOXONE", kBestOnPlatform<kXboxOne, kPs4>},
        {"NAJLEPSZA GRA PC", kBestOnPlatform<kPc>},
        {"NAGRODA PUBLICZNOŚCI", kBestOverall},
    }},
};

struct Prize {
  int months_on_sale = 0;
  int potential = 0;
  // The rest only benefit the player.
  Count fans = 0;
  bool technology = false;
  int technology_levels = 0;
};
// Indexed by the place of the category in its programme, so moving a row in festival_pl also
// changes what that award is worth. The third category, for example, gives two more months on sale
// and 50,000 fans.
constexpr std::array kPrizes{
    Prize{.months_on_sale = 2, .potential = 300},
    Prize{.months_on_sale = 1, .potential = 250},
    Prize{.months_on_sale = 2, .fans = 50'000},
    Prize{.months_on_sale = 3},
    Prize{.technology = true},
    Prize{.months_on_sale = 2, .technology_levels = 1},
};

// `entries` is not empty and stands best first. A short list gives its last game; an empty one, the general draw.
Game& select_best_game(engine::Random& random, const GameList& entries, const Selection& selection) {
  // Copying keeps the order of `entries`, so the pool also stands best first and a place number
  // can be used as a rank.
  GameList pool;
  std::ranges::copy_if(entries, std::back_inserter(pool),
                       [&](const auto& title) { return selection.qualifies(*title); });
  // The second call ends the recursion, since any_game accepts everything. That holds only while
  // `entries` has at least one game; festival_finish checks this before calling hold.
  if (pool.empty()) return select_best_game(random, entries, kBestOverall);
  const auto place = static_cast<std::size_t>(random.between(selection.first, selection.last));
  // Places count from 1 and indices from 0. A draw of 8 in a pool of 6 becomes min(8, 6) - 1 = 5,
  // the last game.
  return *pool[std::min(place, pool.size()) - 1];
}

// Sales time and potential go to the winner whoever owns it; what follows the ownership check
// changes the player's own state. Prizes add up when one game wins several categories.
void award_profit(CompanyGame& game, Game& winner, const Prize& prize) {
  winner.time_to_end_sale += prize.months_on_sale;
  winner.potential_sold += prize.potential;
  if (!winner.my_game) return;
  game.state.fans += prize.fans;
  game.state.technology_level += prize.technology_levels;
  // This only puts the item in the queue of finished research; its effect comes with the next
  // apply_finished_research. The result is ignored, so the award may bring no technology.
  if (prize.technology) grant_random_technology(game);
}

// The first effect is spelt a little differently in the inbox than in the viewer.
std::string effect_text(int profit) {
  // Effect 1 is the first entry of kPrizes. The text below names its two months in words, so both
  // have to change together.
  if (profit != 1) return Award::pl_text_q(profit);
  return "Gra pozostaje w sprzedazy przez kolejne 2 miesiące.\nZwiększona sprzedaż tytułu";
}

void festiwal_win_message(GameManager& state, const Festival& festival, const Award& award, const Game& winner) {
  const std::string text =
      fmt::format("Twoja gra {} zdobyła nagrodę na festiwalu: {} w kategorii: {}\n\n{}\n\nGratulacje!", winner.name,
                  festival.name, award.name, effect_text(award.profit));
  state.post({fmt::format("Nagroda na festiwalu: {}  ({})", festival.name, state.actual_year), festival.logo, text,
              kAwardMessage, state.last_festival, winner.id});
}

void give_award(CompanyGame& game, Festival& festival, const Category& category, Game& winner) {
  GameManager& state = game.state;
  Festival_year& holding = festival.year.front();
  // Must be read before the award is added: the number of awards already given is the index of
  // this one's prize. The stored effect code is one higher, so position 0 is saved as profit 1.
  const std::size_t position = holding.awards.size();
  const auto award = std::make_shared<Award>(Award{.name = category.title,
                                                   .year = state.actual_year,
                                                   .id_game_win = winner.id,
                                                   .id_festival_year = holding.id,
                                                   .id_festival = festival.id,
                                                   .profit = static_cast<int>(position) + 1});
  // The holding and the game share one Award object, so a later change to it shows in both.
  holding.awards.push_back(award);
  winner.awards.push_back(award);
  award_profit(game, winner, kPrizes.at(position));

  // Counts wins in a row over the counted categories alone. A rival's win there sets the run back
  // to 0, while uncounted categories leave it as it is.
  if (category.counted) state.best_game_3_festival = winner.my_game ? state.best_game_3_festival + 1 : 0;
  if (!winner.my_game) return;
  ++state.wins_in_festival;
  festiwal_win_message(state, festival, *award, winner);
}

void announce_results(CompanyGame& game, const Festival& festival) {
  GameManager& state = game.state;
  std::string text;
  for (const auto& award : festival.year.front().awards) {
    const Game& winner = *state.games_publish.at(award->id_game_win);
    text += fmt::format("{} :   {} ({})\n\n", award->name, winner.name, state.company.at(winner.company_id)->name);
  }
  state.post({fmt::format("FESTIWAL - {}  ({})", festival.name, state.actual_year), festival.logo, text,
              kFestivalMessage, state.last_festival});
  state.temp6 = festival.id;
  // New holdings are inserted at the front of the list, so year 0 is the one just held.
  game.requests.awards_internal.select_year = 0;
  game.requests.Awards_controller_initialize.create = true;
}

void hold(CompanyGame& game, const GameList& entries) {
  GameManager& state = game.state;
  Festival& festival = *state.festival.nth(state.last_festival);
  // Has to come first, because give_award and announce_results both find the current holding
  // through year.front().
  festival.year.insert(festival.year.begin(), Festival_year{.id = state.next_id(), .name = state.actual_year});
  for (const Category& category : festival_pl.at(static_cast<std::size_t>(state.last_festival))) {
    // Prizes change sales figures but not quality, so the order of `entries` stays valid from the
    // first category to the last.
    give_award(game, festival, category, select_best_game(game.random(), entries, category.selection));
  }
  announce_results(game, festival);
}

// last_festival wraps at the size of this table, so the table and the announced number of
// festivals must agree.
static_assert(festival_pl.size() == kFestivalsHeld);

}  // namespace

void festival_finish(CompanyGame& game) {
  GameManager& state = game.state;
  // Stands outside the check for entries, so the cycle moves on in this festival's turn even when
  // there is no game to award.
  if (state.last_festival == kGamescom) advance_five_year_cycle(game);

  GameList entries = state.released_in(state.actual_year - 1);
  sort_descending(entries, &Game::quality);
  if (!entries.empty()) hold(game, entries);
  // The turn passes on even if the festival was skipped: 0, 1, 2 and then 0 again.
  state.last_festival = (state.last_festival + 1) % static_cast<int>(festival_pl.size());
}

}  // namespace company
