/*
 * Lets the player page through the research areas, select an item, and put it under research or
 * buy it. The selection lives in state.temp4, which the rows write and the description, start and
 * buy code read, so they agree without calling each other. Changing the area rebuilds both the
 * offer and the selection. Starting or buying closes the picker and puts t_view_temp back as the
 * view.
 */
#include "company_core/screens/technology_picker.h"

#include "company_core/rules/research.h"
#include "company_core/screens/record_cell.h"

namespace company {
namespace {

constexpr float kRowHeight = 64;
constexpr int kCategories = kResearchAreas.size();
constexpr auto kNoInformation = "Brak Informacji";

class DynamicHeightCell_technology final : public RecordCell<Technology> {
 public:
  using RecordCell::RecordCell;

 private:
  void fill(const Technology& item) override {
    name_.set(item.caption(game_.state.technology_level));
    // Compared by id at each draw, so the row keeps no flag of its own.
    chosen_.set_shown(item.id == game_.state.temp4);
    under_research_.set_shown(item.id == game_.state.technology_actual_id);
  }
  void click(Technology& item) override { game_.state.temp4 = item.id; }

  engine::Text name_{this, "name"};
  engine::Widget chosen_{this, "chosen"};
  engine::Widget under_research_{this, "under_research"};
};

}  // namespace

TechnologyPicker::TechnologyPicker(CompanyGame& game) : Controller("TechnologyPicker"), game_(game) {
  hide();
  bind("click_next", [this] { show_category((select_technology_header + 1) % kCategories); });
  // Adding kCategories avoids a negative remainder: with 5 areas, back from 0 gives (0 + 5 - 1) %
  // 5 = 4.
  bind("click_back", [this] { show_category((select_technology_header + kCategories - 1) % kCategories); });
  bind("click_technology_off", &TechnologyPicker::click_technology_off);
  bind("click_technology_start", &TechnologyPicker::click_technology_start);
  bind("buy_technology", &TechnologyPicker::buy_technology);
  bind("buy_yes_technology", &TechnologyPicker::buy_yes_technology);
  bind("exit_buy_technology", [this] { communicat.hide(); });
}

void TechnologyPicker::click_technology() {
  show_category(0);
  show();
}

void TechnologyPicker::click_technology_off() {
  hide();
  technology_view.close();
  game_.state.t_view = game_.state.t_view_temp;
}

void TechnologyPicker::update() {
  const auto item = game_.state.technology.get(game_.state.temp4);
  chosen_name_.set(item ? item->name : "");
  technology_description.set(item ? item->description : kNoInformation);
  technology_profit.set(item ? item->profit : kNoInformation);
}

void TechnologyPicker::show_category(int category) {
  select_technology_header = category;
  const ResearchArea& area = kResearchAreas.at(static_cast<std::size_t>(category));
  technology_header_name.set(area.name);
  technology_logo.set(std::string("technology/").append(area.icon));
  // Refills the table that the list is opened on, so it has to run first.
  policz();
  open_table<DynamicHeightCell_technology>(technology_view, kRowHeight, game_, game_.state.technology_temp_view);
}

void TechnologyPicker::policz() {
  GameManager& state = game_.state;
  auto& offer = state.technology_temp_view = technologies_on_offer(state, select_technology_header);
  // Selects the last item on offer: of 3 items, the one at position 2. The check for an empty
  // offer keeps size() - 1 from going below zero.
  state.temp4 = offer.empty() ? 0 : offer.nth_id(offer.size() - 1);
  state.t_view = "Technology";
}

std::shared_ptr<Technology> TechnologyPicker::new_choice() const {
  const GameManager& state = game_.state;
  return state.temp4 == state.technology_actual_id ? nullptr : state.technology.get(state.temp4);
}

void TechnologyPicker::click_technology_start() {
  if (const auto item = new_choice()) {
    game_.state.technology_actual_id = item->id;
    click_technology_off();
  } else {
    tell("Technologia jest obecnie badana", false);
  }
}

void TechnologyPicker::buy_technology() {
  if (const auto item = new_choice()) {
    const Money price = technology_price(game_.state, *item);
    // The yes and no buttons appear only if the money covers the price; an exact match is enough.
    tell("Koszt technologi:  " + game_.amount(price, "  "), game_.state.money >= price);
  } else {
    tell("Wybierz inną technologie", false);
  }
}

void TechnologyPicker::buy_yes_technology() {
  communicat.hide();
  click_technology_off();
  // click_technology_off does not change temp4, so it still names the chosen item. The namespace
  // is needed because the member of the same name hides the free function.
  company::buy_technology(game_, game_.state.temp4);
}

void TechnologyPicker::tell(const std::string& text, bool asks) {
  communicat_text.set(text);
  yes_button.set_shown(asks);
  no_button.set_shown(asks);
  communicat.show();
}

}  // namespace company
