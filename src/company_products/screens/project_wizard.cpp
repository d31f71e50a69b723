/*
 * Leads the player through the steps of planning a game and collects the answers in `plan_`, from
 * which the project is created at the end. show_step is the centre: it switches the panels, lets
 * enter_step prepare the new step and then redraws the choices. The brand and agency lists report
 * back through request fields, which update() polls while the popup is open. Defaults for skipped
 * answers are filled in on entering a later step.
 */
#include "company_products/screens/project_wizard.h"

#include <algorithm>
#include <utility>

#include "company_products/screens/brand_picker.h"

namespace company {
namespace {

// One heading for each step, read at `step - 1`. The brand step has an empty one, so the second
// step is headed "KROK 1".
constexpr std::array kHeaders{"",
                              "KROK 1 - NAZWA GRY",
                              "KROK 2 - WYBIERZ TYP GRY",
                              "KROK 3 - WYBIERZ PLATFORMY",
                              "KROK 4 - WYBIERZ ZESPÓŁ",
                              "KROK 5 - OGRANICZENIA WIEKOWE",
                              "KROK 6 - CZAS PRODUKCJI",
                              "KROK 6 - WYBIERZ TYP REKLAMY",
                              "KROK 7 - PODSUMOWANIE"};
constexpr int kAgeRatings = 5;
constexpr int kTimeStep = 6;
constexpr int max_time = 24;

// The next or previous of 1 to `count`, round and round.
int cycled(int value, int direction, int count) { return (value - 1 + direction + count) % count + 1; }

class DynamicHeightCell_reklama final : public RecordCell<Reklama> {
 public:
  using RecordCell::RecordCell;

 private:
  void fill(const Reklama& agency) override {
    m_rowNumberText.set(agency.name);
    quality.set(star_sprite(agency.level));
    price.set(game_.money_conversion(agency.cost));
    mark.set_shown(agency.selected);
  }
  // The row does not know the wizard, so it raises a flag that the next update() turns into a
  // redraw.
  void click(Reklama& agency) override {
    select_agency(game_.state, agency.id);
    game_.requests.create_games_controller.reklama_changed = true;
  }

  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Image quality{this, "quality"};
  engine::Text price{this, "price"};
  engine::Panel mark{this, "mark"};
};

}  // namespace

create_games_controller::create_games_controller(CompanyGame& game) : Controller("ProjectWizard"), game_(game) {
  bind("close_popup", &create_games_controller::close_popup);
  bind("click_button_next", &create_games_controller::click_button_next);
  bind("click_button_back", &create_games_controller::click_button_back);
  bind("click_internal_next", &create_games_controller::click_internal_next);
  bind("click_internal_back", &create_games_controller::click_internal_back);
  bind("platform_click", &create_games_controller::platform_click);
  bind("titles_load_refresh", &create_games_controller::titles_load_refresh);
  bind("create_game", &create_games_controller::accept);
  // Platform codes double as positions: code c sits at index c - 1 here and in `locks`.
  for (int code = kPc; code <= kPs4; ++code) platforms[code - 1].set_caption(platform_value_to_string(code));
  spend.on_change = [this] { slider_changed(); };
  // This random background stays unless the title step finds a licence for the brand and draws one
  // from that licence's range.
  plan_.cover_background = std::to_string(game.random().between(1, 21));
}

void create_games_controller::open_popup() {
  GameManager& state = game_.state;
  // The slider is built with both ends at the smallest spend, so it cannot move until the real
  // maximum is set.
  spend.set_maximum(static_cast<double>(largest_spend(state)));
  spend.set(kSmallestSpend);
  select_agency(state, state.reklama.nth_id(0));
  plan_.time_set_production = kTimeStep;
  plan_.pegi_select = 1;

  // Both checks must pass before the first step is shown, because enter_step dereferences the
  // chosen brand and draw_choices the chosen team. A negative result means that no team is free.
  if (next_free_team(state, -1) < 0) {
    error.tell("Brak wolnego zespołu", "Nie posiadasz wolnego zespołu do pracy nad grą.");
  } else if (state.my_brands.empty()) {
    error.tell("Brak marki", "Musisz posiadać markę na podstawie której stworzysz grę.");
  } else {
    // The search starts one place before the last choice, so that the same team can be found again
    // if it is still free: for index 2 it starts from 1.
    plan_.select_team = next_free_team(state, plan_.select_team - 1);
    // Plan and request get the same id, so update() sees no change of brand until a row is
    // clicked.
    plan_.brand_id = game_.requests.create_games_controller.brand_id = state.my_brands.nth_id(0);
    popup.show();
    show_step(kBrand);
  }
}

// The plan is left as it is. open_popup resets the spend, agency, time, age, team and brand, but
// not the chosen platforms.
void create_games_controller::close_popup() {
  popup.hide();
  brands.close();
  agencies.close();
}

void create_games_controller::platform_click(int code) {
  if (!platform_researched(game_.state, code)) {
    error.tell("Brak technologi", "Nie posiadamy odpowiedniej technologi aby tworzyć gry na tę platformę.");
    return;
  }
  plan_.toggle_platform(code);
  draw_choices();
}

// The suggestion goes straight into the input field and replaces whatever was typed there.
void create_games_controller::titles_load_refresh() {
  title.set(game_.texts().line("titles", game_.random().between(1, 499)));
}

void create_games_controller::slider_changed() {
  plan_.reklama_slider = spend.rounded();
  spend_text.set("Wydatki na reklamę:   " + game_.amount(plan_.reklama_slider));
}

// `plan_` is complete only once the summary step has copied the title and sorted the platforms,
// and that is the one step that shows the accept button.
void create_games_controller::accept() {
  close_popup();
  create_game(game_, plan_);
  load_scene("Games");
}

void create_games_controller::update() {
  // While the popup is hidden the flags are not consumed, so a request raised meanwhile waits for
  // the next opening.
  if (!popup.shown()) return;
  auto& requests = game_.requests.create_games_controller;
  // The exchange stores the requested brand and returns the old one: with 3 in the plan and 5
  // requested, the plan becomes 5 and, as 3 differs from 5, the brand is redrawn once.
  if (std::exchange(plan_.brand_id, requests.brand_id) != requests.brand_id) draw_brand();
  if (std::exchange(requests.reklama_changed, false)) draw_advert();
}

// `number` is not clamped. The range holds because the back button is disabled on the first step
// and the next button hidden on the last; outside it `kHeaders.at` would throw.
void create_games_controller::show_step(int number) {
  step = number;
  for (int index = 0; index < steps.size(); ++index) steps[index].set_shown(index + 1 == step);
  header.set(kHeaders.at(static_cast<std::size_t>(step - 1)));
  progress.set(step);
  back.set_interactable(step > kBrand);
  next.set_shown(step < kSummary);
  accept_button.set_shown(step == kSummary);
  // Both lists close on every change of step, and enter_step opens again the one that the new step
  // needs.
  brands.close();
  agencies.close();
  // A brand clicked since the last update() is taken over here, so that enter_step works with the
  // latest choice.
  plan_.brand_id = game_.requests.create_games_controller.brand_id;
  // This must precede draw_choices, since it may change the genre, the background or the platforms
  // that are drawn there.
  enter_step();
  draw_choices();
}

void create_games_controller::enter_step() {
  GameManager& state = game_.state;
  const Brand& brand = *state.my_brands.at(plan_.brand_id);
  switch (step) {
    case kBrand:
      open_table<DynamicHeightCell_brand>(brands, kPickerRowHeight, game_, state.my_brands);
      draw_brand();
      break;
    case kTitle:
      if (const auto licence = state.license.get(brand.license_id)) {
        plan_.cover_background = std::to_string(game_.random().below(licence->cover_start, licence->cover_end));
      }
      break;
    case kGenre:
      // The brand's genre is set on each entry, so going back a step and returning here discards a
      // genre picked by hand.
      plan_.genre = brand.type_game;
      // An empty title is caught here, one step after the field, and becomes "N/A".
      if (title.get().empty()) title.set("N/A");
      break;
    case kTeam:
      // The team step follows the platforms, so a plan with none gets the PC here, before the
      // estimate counts its platforms.
      if (plan_.ilosc_platform() == 0) plan_.toggle_platform(kPc);
      break;
    case kAdvert:
      open_table<DynamicHeightCell_reklama>(agencies, kPickerRowHeight, game_, state.reklama);
      draw_advert();
      break;
    case kSummary:
      // The title lives only in the input field until now. It has to be copied, and the platforms
      // sorted with the highest code first, before draw_summary reads the plan.
      plan_.title = title.get();
      std::ranges::sort(plan_.temp_platforms, std::greater());
      draw_summary();
      break;
    default:
      break;
  }
}

void create_games_controller::change_value(int direction) {
  const GameManager& state = game_.state;
  const bool forward = direction > 0;
  if (step == kGenre) plan_.genre = (forward ? next_type_game : back_type_game)(state, plan_.genre);
  if (step == kTeam) plan_.select_team = (forward ? next_free_team : previous_free_team)(state, plan_.select_team);
  // From rating 5 forward: (5 - 1 + 1 + 5) % 5 + 1 = 1. Adding the count keeps the remainder from
  // going negative on the way back from 1.
  if (step == kAge) plan_.pegi_select = cycled(plan_.pegi_select, direction, kAgeRatings);
  if (step == kTime) {
    // Times are cycled as multiples of 6, so 24 is the fourth of four. Forward from it gives the
    // first, 6, and back from 6 gives 24.
    plan_.time_set_production =
        kTimeStep * cycled(plan_.time_set_production / kTimeStep, direction, max_time / kTimeStep);
  }
  draw_choices();
}

// Redraws the choices of several steps at once, whichever is on show, so `select_team` must be a
// valid position even before the team step.
void create_games_controller::draw_choices() {
  const GameManager& state = game_.state;
  title_cover.set("covers/background/" + plan_.cover_background);
  // Genres count from 0 and their pictures from 1, so genre 0 uses picture 1.
  genre_image.set("games_types/", plan_.genre + 1);
  genre_stars.set(star_sprite(state.typeGame.at(static_cast<std::size_t>(plan_.genre))));
  genre_name.set(games_types(plan_.genre));
  for (int code = kPc; code <= kPs4; ++code) {
    platforms[code - 1].set_selected(plan_.has_platform(code));
    locks[code - 1].set_shown(!platform_researched(state, code));
  }
  const Teams& team = *state.my_teams.nth(plan_.select_team);
  team_logo.set(logo_sprite(team.logo));
  team_stars.set(star_sprite(team.umiejetnosci_to_star()));
  team_name.set(team.name);
  pegi.set("pegi/", plan_.pegi_select);
  time.set(plan_.time_text());
  estimate.set(time_estimate(team, plan_.ilosc_platform()));
}

void create_games_controller::draw_brand() {
  const Brand& brand = *game_.state.my_brands.at(plan_.brand_id);
  brand_name.set(brand.name);
  preview.set(brand.titles);
}

void create_games_controller::draw_advert() {
  const Reklama& agency = *game_.state.reklama.at(game_.state.temp9);
  // Called here so that the plan and the text hold the spend even if the slider is never moved.
  slider_changed();
  agency_name.set("Agencja:   " + agency.name);
  agency_stars.set(star_sprite(agency.level));
  agency_cost.set("Koszt prowadzenia kampani:   " + game_.amount(agency.cost));
}

void create_games_controller::draw_summary() {
  cover.set(game_.state, draft_of(game_.state, plan_));
  summary_title.set(plan_.title);
  // summary_of may return at most kSummaryLines lines, the size of the array of texts.
  for (int row = 0; const std::string& line : summary_of(game_, plan_)) summary[row++].set(line);
}

}  // namespace company
