/*
 * Drives two popups: the ladder of technology levels, redrawn after each purchase, and the notice
 * of finished research. The notice shows the head of a queue and asks for another popup as long as
 * entries remain.
 */
#include "company_products/screens/research_popups.h"

#include <fmt/core.h>

#include "company_core/screens/loading_screen.h"

namespace company {
namespace {

// These prices are written with commas in every locale.
std::string price_line(std::string_view label, Money price) {
  return fmt::format("{} {} {}", label, common::Numbers().plain(price), waluta);
}

}  // namespace

SetTechLevel::SetTechLevel(CompanyGame& game) : Controller("TechnologyLevels"), game_(game) {
  bind("click", &SetTechLevel::click);
  bind("exit", [&game] { game.requests.technology_level_initialize.exit = true; });
  set();
}

void SetTechLevel::click() {
  constexpr std::string_view kHeader = "NOWY POZIOM TECHNOLOGICZNY";
  // At the highest level there is no next step whose price could be read, so the click ends here.
  if (game_.state.technology_level >= kMaxLevel) return;
  if (!can_afford_technology_level(game_.state)) {
    yesnocom.tell(kHeader, "Masz za mało gótówki");
    return;
  }
  yesnocom.ask(kHeader, price_line("Koszt", next_technology_step(game_.state).price), [this] {
    buy_technology_level(game_.state);
    set();
  });
}

void SetTechLevel::set() {
  const int reached = game_.state.technology_level;
  for (int number = 1; const TechnologyStep& prices : kTechnologySteps) {
    Step& step = level[number - 1];
    step.header.set(fmt::format("POZIOM {}", number));
    step.cost.set(price_line("Koszt:", prices.price));
    step.fixed_cost.set(price_line("Koszty stałe:", prices.fixed_cost));
    // With level 3 reached, steps 1 and 2 show as bought with dead buttons, step 3 has the live
    // button that buys level 4, and later steps show neither.
    step.button.set_shown(number <= reached);
    step.button.set_interactable(number == reached);
    step.bought.set_shown(number < reached);
    ++number;
  }
}

technology_finish_popup::technology_finish_popup(CompanyGame& game) : Controller("ResearchFinished") {
  auto& requests = game.requests.technology_finish_initialize;
  // The queue must hold an entry when this popup is built, because `at(0)` throws on an empty one.
  const Technology& item = *requests.queue.at(0);
  area.set(fmt::format("technology/{}", kResearchAreas.at(static_cast<std::size_t>(item.category)).icon));
  name.set(item.name);
  description.set(item.profit);
  cytat.set(random_quote(game));

  bind("exit", [this, &requests] {
    hide();
    // The shown entry is removed first, so that `create` is set only if another one is waiting.
    requests.queue.erase(requests.queue.begin());
    requests.exit = true;
    requests.create = !requests.queue.empty();
  });
}

}  // namespace company
