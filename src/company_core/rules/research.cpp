/*
 * Carries technologies from the catalogue to their effect in two stages. Monthly research, a
 * purchase or a random grant calls technology_finish, which only moves the item to the queue
 * technology_temp. apply_finished_research later empties that queue, applies each item through
 * dzialanie and hands it to the popup. Until then a finished item has left the catalogue but has
 * no effect.
 */
#include "company_core/rules/research.h"

#include <array>
#include <utility>

#include "company_core/rules/research_effects.h"

namespace company {
namespace {

// The bar shows the last twenty months, starting here with one month left.
constexpr std::array kFillByMonthsLeft{0.99F, 0.96F, 0.92F, 0.88F, 0.84F, 0.80F, 0.75F, 0.70F, 0.65F, 0.60F,
                                       0.55F, 0.50F, 0.45F, 0.40F, 0.35F, 0.30F, 0.25F, 0.20F, 0.15F, 0.10F};

// Needs at least one month left, since the table is read at months - 1: 1 month gives 0.99 and 20
// months give 0.10. For longer research the bar shows one month's share of the remaining cost, so
// level 10 against a cost of 500 gives 0.02.
float technology_amount(const Technology& item, int technology_level) {
  const int months = item.months_left(technology_level);
  if (months <= std::ssize(kFillByMonthsLeft)) return kFillByMonthsLeft.at(static_cast<std::size_t>(months - 1));
  return static_cast<float>(technology_level) / static_cast<float>(item.costs);
}

}  // namespace

ResearchLine research_line(const GameManager& state) {
  const auto item = state.technology.get(state.technology_actual_id);
  // An id of 0 stands for no research under way; the lookup then finds nothing and the placeholder
  // is shown.
  if (!item) return {"Brak opracowywanych technologi", "technology/no_icon"};
  const ResearchArea& area = kResearchAreas.at(static_cast<std::size_t>(item->category));
  return {item->caption(state.technology_level), std::string("technology/").append(area.icon)};
}

Table<Technology> technologies_on_offer(const GameManager& state, int category) {
  Table<Technology> offer;
  for (const auto& item : state.technology.values()) {
    // The comparison is strict: an item of level 2 is first offered at company level 3.
    if (item->category == category && item->level < state.company_level) add(offer, item);
  }
  return offer;
}

Money technology_price(const GameManager& state, const Technology& item) {
  // `costs` is the work still to be done, so the price falls as research advances. With 30 left at
  // company level 2 it is 30 * 2 * 10,000 = 600,000.
  return Money{item.costs} * state.company_level * 10'000;
}

void buy_technology(CompanyGame& game, int id) {
  GameManager& state = game.state;
  const auto item = state.technology.get(id);
  // An unknown id, such as an item already finished, costs nothing.
  if (!item) return;
  const Money price = technology_price(state, *item);
  state.money -= price;
  state.other_cost += price;
  technology_finish(state, id);
  // Works through the whole queue, so other items waiting there take effect now too.
  apply_finished_research(game);
}

void advance_research(GameManager& state) {
  // Cleared first, so the bar is empty when nothing is being researched or the item is finished in
  // this call.
  state.technology_fill_amount = 0;
  const auto item = state.technology.get(state.technology_actual_id);
  if (!item) return;

  item->costs -= state.technology_level;
  if (item->months_left(state.technology_level) > 0) {
    state.technology_fill_amount = technology_amount(*item, state.technology_level);
  } else {
    technology_finish(state, item->id);
  }
}

void technology_finish(GameManager& state, int id) {
  // The item is queued before it is removed, because the lookup needs it in the catalogue.
  state.technology_temp.push_back(state.technology.at(id));
  state.technology.remove(id);
  // Frees the research slot if the item was bought or finished while under research.
  if (state.technology_actual_id == id) state.technology_actual_id = 0;
}

bool grant_random_technology(CompanyGame& game) {
  GameManager& state = game.state;
  if (state.technology.empty()) return false;
  int id = game.draw_from(state.technology)->id;
  // One more try if the draw hit the item under research. If that is the only item left, both
  // draws hit it and nothing is granted.
  if (id == state.technology_actual_id) id = game.draw_from(state.technology)->id;
  if (id == state.technology_actual_id) return false;
  technology_finish(state, id);
  return true;
}

void apply_finished_research(CompanyGame& game) {
  auto& popup = game.requests.technology_finish_initialize;
  // The queue is emptied before the first effect runs, so the loop works on its own list and an
  // item queued meanwhile would wait for the next call.
  for (const auto& item : std::exchange(game.state.technology_temp, {})) {
    dzialanie(game, *item);
    popup.queue.push_back(item);
    popup.create = true;
    if (game.state.t_view == "Message") game.requests.Message_Controller.renew = true;
  }
}

}  // namespace company
