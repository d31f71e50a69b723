/*
 * Runs the promotion game from its launch to its payment. launch() opens the panel and leaves a
 * request, which update() turns into a reset by prepare() and a repeating tick, Licz2(). A tick
 * moves the sliders, counts hits, raises the popularity and writes it back to the album, until
 * finish() stops the ticks and takes the charge. The tutorial uses the same reset but starts no
 * ticks.
 */
#include "albums/screens/promotion_game.h"

#include <cmath>
#include <utility>

#include "albums/rules/album_facts.h"
#include "albums/rules/preorder.h"
#include "albums/rules/promotion.h"

namespace label {
namespace {

constexpr int kLastQuote = 228;
constexpr int kFadesAt = 98;
constexpr int kEndsAt = 100;

// Both ends are excluded: 58 and 66 hit, 57 and 67 miss.
bool on_target(const engine::Slider& aim) { return aim.get() > 57 && aim.get() < 67; }

void light(engine::Widget& lamp, const engine::Slider& aim) {
  lamp.set_color(on_target(aim) ? engine::Color{0, 220, 0} : engine::kBlack);
}

}  // namespace

PromoteAlbum::PromoteAlbum(LabelGame& game, MainPanels& panels)
    : FadingController("PromotionGame"), game_(game), panels_(panels) {
  bind("add1", &PromoteAlbum::add1);
  bind("add2", &PromoteAlbum::add2);
}

void PromoteAlbum::add1() { Slider2.add(game_.random().between(3, 8)); }

void PromoteAlbum::add2() { Slider1right.add(game_.random().between(3, 14)); }

void PromoteAlbum::launch(int album_id) {
  const PlytaPtr album = game_.state.PLYTY_MOJE_WYDANE.get(album_id);
  if (!album) return;
  // Asked before the panel opens, so a refusal leaves no request behind.
  if (!launch_promotion(game_, *album)) {
    game_.show_message(" You do not have enough money.");
    return;
  }
  fade_in(panels_.PromoteAlbumPanel, 1.0);
  game_.requests.PromoteAlbum = {.create = true, .id = album_id};
}

void PromoteAlbum::update() {
  if (std::exchange(game_.requests.PromoteAlbum.create, false)) PanelON();
  // Comes second on purpose of order: with both flags raised, its prepare() cancels the ticks that
  // PanelON() has just started.
  if (std::exchange(game_.requests.TutoManager.PromoteStartTutorial, false)) PanelON_Tutorial();
  light(check1, Slider2);
  light(check2, Slider1right);
}

void PromoteAlbum::PanelON() {
  if (prepare(game_.random().between(0, 99))) repeat(0.01, 0.1, [this] { Licz2(); });
}

// An aim of 60 lies inside the window, and with no ticks nothing makes it sink.
void PromoteAlbum::PanelON_Tutorial() { prepare(60); }

// The panel has no close control, so without an album it must not stay open.
bool PromoteAlbum::prepare(int aim) {
  // Ticks of an earlier game must stop first, because Licz2() dereferences album_, which may be
  // null after the lookup below.
  cancel_repeats();
  album_ = game_.state.PLYTY_MOJE_WYDANE.get(game_.requests.PromoteAlbum.id);
  if (!album_) {
    panels_.PromoteAlbumPanel.hide();
    return false;
  }
  licz = 0;
  BonusSlider.set(0);
  Slider1.set(1);
  // The progress slider starts at 1 as well, so the game reaches 100 on its 99th tick.
  Slider2.set(1);
  Slider1right.set(aim);
  PromoteParticle.show();

  cytat.set(game_.texts().line("cytaty", game_.random().between(0, kLastQuote)));
  tracklist.set(tracklist_text(*album_));
  cover.draw(*album_, game_.label());
  PromotedIcon.set_shown(album_->OnPromote);

  if (album_->popularity <= 4) album_->popularity = 7;
  // A tick adds at most 0.25, which a whole number would lose: 40 plus 0.2 rounds back to 40. The
  // sum is therefore kept as a fraction.
  quality = static_cast<float>(album_->popularity);
  promote.set(game_.numbers.plain(album_->popularity));
  show_standing();
  return true;
}

// The last tick still counts its hit after the charge.
void PromoteAlbum::Licz2() {
  Slider1.add(1);
  BonusSlider.set(licz);
  drift();
  // Progress rises by one a tick, so it meets this value once and one fade is started.
  if (Slider1.rounded() == kFadesAt) fade_away();
  if (Slider1.rounded() >= kEndsAt) finish();
  // A miss does not reset the count, so the hits need not follow one another.
  if (on_target(Slider1right)) ++licz;
  if (licz >= kHitsForBonus) grant_bonus();
  album_->popularity = static_cast<int>(std::lrint(quality));
  show_standing();
}

void PromoteAlbum::drift() {
  engine::Random& random = game_.random();
  Slider2.add(-random.between(0, 2));
  Slider1right.add(-random.between(1, 3));
  // Growth stops at 99. The last step can end just below 99.25, which is still stored as 99.
  if (quality < 99) quality += random.fraction(0, 0.25F);
  promote.set(game_.numbers.fixed(quality, 1));
}

// The fade outlasts the game, and must not leave the panel clear for its next opening.
void PromoteAlbum::fade_away() {
  FadeCanvasGroupAlpha(1, 0, panels_.PromoteAlbumPanel, 0.3, [this] { panels_.PromoteAlbumPanel.set_alpha(1); });
}

void PromoteAlbum::finish() {
  hide_bonus();
  PromoteParticle.hide();
  cancel_repeats();
  panels_.PromoteAlbumPanel.hide();
  // The album still holds the popularity of the tick before, since Licz2() stores the new one
  // after this returns.
  pay_for_promotion(game_, *album_);
  // The album's screen behind shows the popularity and the next price.
  if (panels_.Panel_INFOPLYTA.shown()) game_.requests.PlytaFinish.create = true;

  // In the tutorial the next step is requested in place of the cash_changed() call.
  if (std::exchange(game_.requests.TutoManager.PromoteDuring, false)) {
    game_.requests.TutoManager.NewAlbumTutorial5 = true;
  } else {
    game_.cash_changed();
  }
}

void PromoteAlbum::grant_bonus() {
  hide_bonus();
  const int bonus = draw_promotion_bonus(game_);
  BonusParticles.show();
  ShowNewBonusText.set(" BONUS!\n+ " + std::to_string(bonus));
  licz = 0;
  // Below 95 the bonus counts, up to a ceiling of 99: 94 plus 8 gives 99.
  if (quality < 95) quality = std::min(quality + static_cast<float>(bonus), 99.F);
  run(showtextBONUS());
}

// Ends after 0.87 seconds. The next bonus needs 11 more ticks, about 1.1 seconds, so two of these
// do not overlap.
engine::Routine PromoteAlbum::showtextBONUS() {
  co_await engine::seconds(0.17);
  ShowNewBonus.show();
  co_await engine::seconds(0.7);
  hide_bonus();
}

void PromoteAlbum::hide_bonus() {
  BonusParticles.hide();
  ShowNewBonus.hide();
}

void PromoteAlbum::show_standing() {
  const Money charge = promotion_charge(game_, *album_);
  PopularityCost.set("PROMOTE (" + game_.numbers.money_conversion(charge, common::kShortAAbove1M) + "$)");
  popularityplyta.set(std::to_string(album_->popularity));
}

}  // namespace label
