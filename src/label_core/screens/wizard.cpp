/*
 * Runs the new game's wizard, which asks for names, genre, logo and colour on successive pages.
 * Each pick method stores a choice and redraws what depends on it, so the stored value and the
 * picture change together. write_choices copies the stored values into the settings and can be
 * called at any page.
 */
#include "label_core/screens/wizard.h"

#include <algorithm>
#include <utility>

#include "label_core/records/genre_names.h"

namespace label {
namespace {

constexpr int kLogos = 10;
constexpr int kColors = 5;

// For example, 3 of 10 gives "3 / 10".
std::string one_of(int number, int count) { return std::to_string(number) + " / " + std::to_string(count); }

}  // namespace

NewGameWizard::NewGameWizard(engine::Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {
  bind("NextButton", &NewGameWizard::NextButton);
  bind("NextGenre", &NewGameWizard::NextGenre);
  bind("BackGenre", &NewGameWizard::BackGenre);
  bind("next_logo", &NewGameWizard::next_logo);
  bind("back_logo", &NewGameWizard::back_logo);
  bind("next_kolor", &NewGameWizard::next_kolor);
  bind("back_kolor", &NewGameWizard::back_kolor);
  input.on_change = [this] { label_name.set(label_name_or_default(input.get())); };
  // Called once by hand, so that the label's name is drawn before the player types anything.
  input.on_change();
}

void NewGameWizard::reset() {
  show_page(kNamesPage);
  // Picks the current genre again, which only redraws it: the genre and the typed names survive a
  // reset, while logo and colour go back to 1.
  pick_genre(GenreSelected);
  pick_logo(1);
  pick_color(1);
}

void NewGameWizard::write_choices(NewGameSettings& settings) const {
  // This is the text as typed, not the name that label_name shows, so it may be empty.
  settings.label_name = input.get();
  settings.studio_name = input_studio.get();
  settings.genre = GenreSelected;
  settings.logo = logo_select;
  settings.color = kolor_select;
}

// On the colour page the minimum keeps the page where it is.
void NewGameWizard::NextButton() { show_page(std::min<int>(opcja + 1, kColorPage)); }

void NewGameWizard::show_page(int page) {
  opcja = page;
  first.set_shown(page == kNamesPage);
  firstfirst.set_shown(page == kGenrePage);
  second.set_shown(page == kLogoPage);
  third.set_shown(page == kColorPage);
  // The last page swaps button1 for button2, so just one of them is shown at a time.
  button1.set_shown(page != kColorPage);
  button2.set_shown(page == kColorPage);
}

// Unlike logo and colour, the genre is not clamped here, so the caller must pass a valid one.
void NewGameWizard::pick_genre(int genre) {
  GenreSelected = genre;
  MusicGenre.set("MusicGenre/", genre);
  genre_name.set(name_of_genre(genre));
}

void NewGameWizard::pick_logo(int logo) {
  // Numbers run from 1 to 10: 0 becomes 1 and 11 becomes 10. The arrows below are disabled at the
  // ends, so the choice does not wrap round.
  logo_select = std::clamp(logo, 1, kLogos);
  LOGO.set("Loga/", logo_select);
  logo_number.set(one_of(logo_select, kLogos));
  logo_back.set_interactable(logo_select > 1);
  logo_next.set_interactable(logo_select < kLogos);
}

void NewGameWizard::pick_color(int color) {
  kolor_select = std::clamp(color, 1, kColors);
  KOLOR.set("Kolory/", kolor_select);
  color_number.set(one_of(kolor_select, kColors));
  color_back.set_interactable(kolor_select > 1);
  color_next.set_interactable(kolor_select < kColors);
}

}  // namespace label
