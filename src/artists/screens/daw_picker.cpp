/*
 * Marks one of the numbered music programs and installs it on closing. A click only moves the mark
 * and changes the caption, and nothing is bought until daw_off hands the marked number to
 * install_daw.
 */
#include "artists/screens/daw_picker.h"

namespace label {

DawPicker::DawPicker(LabelGame& game)
    : Controller("DawPicker"), game_(game), DAW_BEFORE(shown_studio(game).DAW_SELECTED) {
  bind("DAW_CLICK", &DawPicker::DAW_CLICK);
  bind("daw_off", &DawPicker::daw_off);
  for (int daw = 1; daw <= kDawCount; ++daw) {
    Choice& choice = choices_[daw - 1];
    choice.logo.set("DAW/", daw);
    choice.star.set("star/", daw_star(daw));
    choice.price.set(daw == DAW_BEFORE ? "INSTALLED" : "$" + game.numbers.plain(daw_price(daw)));
  }
  // Starts on the installed program, so confirming without a click passes that same number on.
  DAW_CLICK(DAW_BEFORE);
}

void DawPicker::DAW_CLICK(int daw) {
  DAW_SELECTED = daw;
  for (int each = 1; each <= kDawCount; ++each) choices_[each - 1].marker.set_shown(each == daw);
  confirm_.set_caption(daw == DAW_BEFORE ? "KEEP" : "BUY");
}

void DawPicker::daw_off() {
  install_daw(game_, DAW_SELECTED);
  destroy();
}

}  // namespace label
