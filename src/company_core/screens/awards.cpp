/*
 * Shows awards in two views: a festival browsed year by year, and the awards of one game. In the
 * first, step_year hands each award to an award_cover box, which looks up the winner by id and
 * opens its card on a click. In the second, the popup copies the game's awards into award_temp,
 * from which the rows and the details text both read. The rows hold a reference to the popup's
 * chosen_row_, so a tap on one changes the selection for all.
 */
#include "company_core/screens/awards.h"

#include <algorithm>
#include <utility>

#include "common/lists.h"

namespace company {
namespace {

constexpr float kRowHeight = 130;

// Four of the BAFTA categories are for a platform, and the winner's box names that one.
int bafta_platform(const Game& winner, int position) {
  switch (position) {
    case 1:
      return kMobile;
    case 2:
      // Where the winner may run on either of two platforms, the first is tested and the second is
      // the fallback, without a test of its own.
      return winner.runs_on(kXbox360) ? kXbox360 : kPs3;
    case 3:
      return winner.runs_on(kXboxOne) ? kXboxOne : kPs4;
    case 4:
      return kPc;
    default:
      // Needs a winner with at least one platform, as front() on an empty list is undefined.
      return winner.platforms_array.front();
  }
}

// The games of a sold brand are off the market, but keep their place in a festival's history.
std::shared_ptr<Game> find_winner(const GameManager& state, int id) {
  for (const auto& brand : state.my_brands_expired.values()) {
    if (const auto title = std::ranges::find(brand->titles, id, &Game::id); title != brand->titles.end()) return *title;
  }
  return state.games_publish.get(id);
}

// A row past the end gives null, which callers treat as nothing to show. The pointer is borrowed
// and lasts only while award_temp holds the award.
const Award* award_at(const GameManager& state, int row) {
  return row < std::ssize(state.award_temp) ? state.award_temp[static_cast<std::size_t>(row)].get() : nullptr;
}

class DynamicHeightCell_award_in_game final : public common::DynamicHeightCell {
 public:
  DynamicHeightCell_award_in_game(CompanyGame& game, int& chosen_row) : world_(game.state), chosen_row_(chosen_row) {
    mark_unbound(bind("show_popup", [this, &game] {
      if (const Award* award = award_at(world_, rowNumber)) game.state.temp = award->profit;
      game.requests.popup.show_hide_popup = true;
    }));
  }

  void draw() override {
    const Award* award = award_at(world_, rowNumber);
    set_shown(award != nullptr);
    if (award == nullptr) return;
    title_.set(award->name);
    year_.set(std::to_string(award->year));
    logo.set("awards/" + world_.festival.at(award->id_festival)->logo);
    chosen_.set_shown(rowNumber == chosen_row_);
  }

  void tap() override { chosen_row_ = rowNumber; }

 private:
  const GameManager& world_;
  int& chosen_row_;
  engine::Text title_{this, "title"};
  engine::Text year_{this, "year"};
  engine::Image logo{this, "logo"};
  engine::Widget chosen_{this, "chosen"};
};

}  // namespace

award_cover::award_cover(Group* owner, std::string name, CompanyGame& game)
    : Group(owner, std::move(name)), game_(game) {
  bind("click", [this] { open_game_card(game_, id_game); });
}

void award_cover::set(const Festival& festival, const Award& award, int position) {
  // The click handler reads id_game when it runs, so the binding made in the constructor follows
  // each change of year.
  id_game = award.id_game_win;
  award_header.set(award.name);
  const auto winner = find_winner(game_.state, id_game);
  game_name.set(winner ? winner->name : "N/A");
  cover.set_shown(winner != nullptr);
  if (!winner) return;
  cover.set(game_.state, *winner);
  if (festival.logo == "BAFTA") cover.set_platform(bafta_platform(*winner, position));
}

awards_internal::awards_internal(CompanyGame& game)
    : Controller("FestivalViewer"), game_(game), festival_(game.state.festival.at(game.state.temp6)) {
  bind("next_year", [this] { step_year(1); });
  bind("back_year", [this] { step_year(-1); });
  bind("exit", [this] { game_.requests.Awards_controller_initialize.exit = true; });
  name_.set(festival_->name);
  logo_.set("awards/" + festival_->logo);
  // A step of zero fills the boxes without moving from the year already selected.
  step_year(0);
}

void awards_internal::step_year(int step) {
  const int holdings = static_cast<int>(festival_->year.size());
  if (holdings == 0) return;
  int& select_year = game_.requests.awards_internal.select_year;
  // Adding holdings keeps the remainder from going negative: with 4 years, a step back from 0
  // gives (0 - 1 + 4) % 4 = 3. It also brings an index left beyond a shorter history back into
  // range.
  select_year = (select_year + step + holdings) % holdings;

  const Festival_year& holding = festival_->year.at(static_cast<std::size_t>(select_year));
  year_.set(std::to_string(holding.name));
  for (int position = 0; position < awards_.size(); ++position) {
    // Each year must have an award for every box, since the boxes set the count, not the awards.
    awards_[position].set(*festival_, *holding.awards.at(static_cast<std::size_t>(position)), position);
  }
}

popup_award_in_game_internal::popup_award_in_game_internal(CompanyGame& game) : Controller("GameAwards"), game_(game) {
  bind("exit", [this] { game_.requests.Awards_controller_initialize_in_game.exit = true; });

  GameManager& state = game.state;
  // Cleared first, so that a game not found leaves an empty list and not the awards of the game
  // shown before.
  state.award_temp.clear();
  if (const auto title = state.games_publish.get(game.requests.GameInfo_in_brand.id)) state.award_temp = title->awards;
  common::open_list<DynamicHeightCell_award_in_game>(awards_, static_cast<int>(state.award_temp.size()), kRowHeight,
                                                     game, chosen_row_);
}

void popup_award_in_game_internal::update() {
  const Award* award = award_at(game_.state, chosen_row_);
  award_info.set(award != nullptr ? Award::pl_text_q(award->profit) : "");
}

}  // namespace company
