/*
 * Shows the stars and the price of a studio's acoustics and moves the level up or down. For the
 * studio held in studio_1 the steps change only the panel's own level, as a preview; for another
 * they are written to the studio.
 */
#include "artists/screens/acoustics.h"

#include "artists/rules/studio.h"

namespace label {
namespace {

// Compares addresses, so it asks for the very same studio, not an equal one.
bool is_preview(LabelGame& game) { return &shown_studio(game) == game.state.studio_1.get(); }

}  // namespace

Studio_acustic::Studio_acustic(LabelGame& game, Opener& button) : Controller("Acoustics"), game_(game) {
  bind("off", &Studio_acustic::off);
  bind("plus", &Studio_acustic::plus);
  bind("minus", &Studio_acustic::minus);
  button.connect([this] { on(); });
  preview_note_.set("Preview only: the recording studio's acoustics grow with your label's level.");
}

void Studio_acustic::on() {
  acustic = 0;
  draw(shown_studio(game_).acustic);
  preview_note_.set_shown(is_preview(game_));
  pop_studio.show();
}

// A step outside 1 to 10 is dropped before anything changes. Level 4 shows a price of 8,000, but
// no cash is taken here.
void Studio_acustic::step(int by) {
  Studio& studio = shown_studio(game_);
  const int level = (is_preview(game_) ? acustic : studio.acustic) + by;
  if (level < 1 || level > 10) return;
  acustic = level;
  if (!is_preview(game_)) studio.acustic = static_cast<std::int16_t>(level);
  draw(level);
}

void Studio_acustic::draw(int level) {
  acustic_star.set("star/", level);
  price.set(game_.numbers.plain_dollars(acoustics_price(level)));
}

}  // namespace label
