#pragma once

#include "engine/widgets.h"
#include "label_core/rules/new_game.h"

namespace label {

// The four pages on which the player names the label and picks its genre, logo and colour.
class NewGameWizard final : public engine::Group {
 public:
  NewGameWizard(engine::Group* owner, std::string name);

  // Back to the opening page with the first logo and colour. The genre and the typed names stay.
  void reset();
  void write_choices(NewGameSettings& settings) const;

  void NextButton();
  void NextGenre() { pick_genre(GenreSelected % kGenreCount + 1); }
  void BackGenre() { pick_genre(GenreSelected == 1 ? kGenreCount : GenreSelected - 1); }
  void next_logo() { pick_logo(logo_select + 1); }
  void back_logo() { pick_logo(logo_select - 1); }
  void next_kolor() { pick_color(kolor_select + 1); }
  void back_kolor() { pick_color(kolor_select - 1); }

  engine::Panel first{this, "first"};                             // names
  engine::Panel firstfirst{this, "firstfirst", engine::kHidden};  // genre
  engine::Panel second{this, "second", engine::kHidden};          // logo
  engine::Panel third{this, "third", engine::kHidden};            // colour
  engine::InputField input{this, "input"};
  engine::InputField input_studio{this, "input_studio"};
  engine::Image MusicGenre{this, "MusicGenre"};
  engine::Image LOGO{this, "LOGO"};
  engine::Image KOLOR{this, "KOLOR"};
  engine::Text label_name{this, "label_name"};
  engine::Text genre_name{this, "genre_name"};
  engine::Text logo_number{this, "logo_number"};
  engine::Text color_number{this, "color_number"};
  // The arrows of the logo and the colour, which stop at the ends of their lists.
  engine::Button logo_back{this, "logo_back"};
  engine::Button logo_next{this, "logo_next"};
  engine::Button color_back{this, "color_back"};
  engine::Button color_next{this, "color_next"};
  engine::Button button1{this, "button1"};                   // next
  engine::Button button2{this, "button2", engine::kHidden};  // finish

 private:
  enum Page { kNamesPage = -1, kGenrePage, kLogoPage, kColorPage };

  void show_page(int page);
  void pick_genre(int genre);
  void pick_logo(int logo);
  void pick_color(int color);

  int opcja = kNamesPage;
  int GenreSelected = kRap;
  int logo_select = 1;
  int kolor_select = 1;
};

}  // namespace label
