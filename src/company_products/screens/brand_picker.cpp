/*
 * Offers the player's brands for the next project and holds a popup that lists them beside the
 * staff. A tapped brand is passed on as `brand_id` in the requests of `create_games_controller`.
 * The popup is made once, then shown and hidden by flags that `update` polls.
 */
#include "company_products/screens/brand_picker.h"

#include <utility>

#include "company_core/screens/game_box.h"

namespace company {
namespace {

constexpr float kStaffRowHeight = 35;

class DynamicHeightCell_my_games final : public RecordCell<Employers> {
 public:
  using RecordCell::RecordCell;

 private:
  void fill(const Employers& person) override {
    if (!person.free) return;
    id = person.id;
    m_rowNumberText.set(person.name);
    skill_text.set(std::to_string(person.skill));
  }
  // `temp` is shared between screens: here it takes an employee's id, while a tap in the brand
  // list puts a company id there.
  void click(Employers& /*person*/) override { game_.state.temp = id; }

  int id = 0;  // of the employee on show
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Text skill_text{this, "skill_text"};
};

}  // namespace

DynamicHeightCell_brand::DynamicHeightCell_brand(CompanyGame& game, const Table<Brand>& table)
    : RecordCell(game, table) {
  bind_show_popup(game.requests.popup.show_hide_popup);
}

void DynamicHeightCell_brand::fill(const Brand& brand) {
  m_rowNumberText.set(brand.name);
  quality.set(star_sprite(brand.quality));
  // Marks the row whose brand is the current choice, so at most one id matches.
  mark.set_shown(brand.id == game_.requests.create_games_controller.brand_id);
}

void DynamicHeightCell_brand::click(Brand& brand) { game_.requests.create_games_controller.brand_id = brand.id; }

initialize_brand_creategame::initialize_brand_creategame(CompanyGame& game)
    : Controller("BrandPicker"), game_(game), requests_(game.requests.initialize_brand_creategame) {
  bind("exit", [this] { requests_.destroy_popup_variable = true; });
}

// Staff are visible from the start; `update` follows the flag from then on.
void initialize_brand_creategame::start() {
  requests_.teams_bool = true;
  game_.state.t_view = "Brand";
}

// Closing is handled before opening, so when both flags are raised the popup ends up open with the
// view set to "Brand".
void initialize_brand_creategame::update() {
  GameManager& state = game_.state;
  if (std::exchange(requests_.destroy_popup_variable, false)) {
    state.t_view = "My_games";
    popup.hide();
  }
  teams_view.set_shown(requests_.teams_bool);
  if (std::exchange(state.temp_bool, false)) {
    state.t_view = "Brand";
    popup.show();
    // Both lists are opened anew each time, so they show the brands and staff of that moment.
    open_table<DynamicHeightCell_brand>(brands, kPickerRowHeight, game_, state.my_brands);
    open_table<DynamicHeightCell_my_games>(staff, kStaffRowHeight, game_, state.my_employers);
  }
}

}  // namespace company
