/*
 * Shows the album in production together with its pre-order and promotion controls. update waits
 * for a request flag and then opens or hides the panel. Handlers that change the album raise that
 * flag again instead of redrawing the controls themselves.
 */
#include "albums/screens/album_in_production.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "albums/rules/album_facts.h"

namespace label {

PlytaInProduction::PlytaInProduction(LabelGame& game, engine::Panel& container)
    : FadingController("AlbumInProduction"), game_(game), container_(container) {
  bind("PanelOFF", &PlytaInProduction::PanelOFF);
  bind("start_preorder", &PlytaInProduction::start_preorder);
  bind("close_preorder", &PlytaInProduction::close_preorder);
  bind("promote", &PlytaInProduction::promote);
}

void PlytaInProduction::update() {
  if (!std::exchange(game_.requests.PlytaInProduction.create, false)) return;
  if (game_.state.PlytaInProductionUse) {
    PanelON();
  } else {
    container_.hide();
  }
}

void PlytaInProduction::PanelON() {
  Plyta& album = *game_.state.plyta;
  FadeCanvasGroupAlpha(0.4F, 1, container_, 0.3);
  cover.draw(album, game_.label());
  cover_studio.set(album.st->name);
  PromotedIcon.set_shown(album.OnPromote);
  requirements.draw(album, *album.st);
  stan.set(album.stan);

  Level3.set_shown(game_.label().level >= kPreorderLevel);
  // Comes before draw_preorder, which displays the popularity this call may change.
  if (Level3.shown()) settle_popularity(album);
  draw_preorder(album);
}

void PlytaInProduction::draw_preorder(const Plyta& album) {
  // Being ready replaces the production status text; the start button then shows only until a
  // pre-order is selling, when the sales and promotion controls take over.
  const bool ready = Level3.shown() && ready_for_preorder(album);
  const bool selling = has_preorder(album);
  stan.set_shown(!ready);
  PreorderButton.set_shown(ready && !selling);
  // Completion can exceed 100, so 104 is displayed as 100%.
  completion.set(fmt::format("{}%", std::min(album.stan_procent, 100)));
  for (Widget* part : std::array<Widget*, 4>{&PreorderImage, &PreOrderSold, &popluarity, &PromoteButton}) {
    part->set_shown(selling);
  }
  PreOrderSold.set("PRE-ORDER: " + amount(album.PreorderSold));
  popluarity.set(album.popularity);
  PromoteButton.set_caption("PROMOTE (" + amount(promotion_charge(game_, album)) + "$)");
}

void PlytaInProduction::PanelOFF() { fade_out(container_, 0.2); }

void PlytaInProduction::start_preorder() {
  int number = 0;
  for (const PreorderTier& terms : kPreorderTiers) {
    // The index is used before it is raised: tiers is counted from 0, while can_afford_preorder
    // and buy_preorder receive tier numbers from 1.
    Tier& tier = tiers[number++];
    tier.button.set_caption(amount(terms.price) + "$");
    tier.button.set_interactable(can_afford_preorder(game_, number));
    tier.gain.set(fmt::format("+{}", terms.popularity));
  }
  fade_in(PreOrderObject, 0.3);
}

void PlytaInProduction::close_preorder(int i) {
  // Ignores clicks during the fade-out; without this, a second click could buy another tier.
  if (PreOrderObject.closing()) return;
  fade_out(PreOrderObject, 0.7);
  // A number outside the tiers, such as 0, closes the dialog without buying.
  if (i >= 1 && i <= tiers.size()) buy_preorder(game_, i);
  game_.requests.PlytaInProduction.create = true;
}

void PlytaInProduction::promote() {
  PromoteAlbumMethod2();
  // The promotion is noted only if the promote request is set after the call above, so the order
  // of these two lines matters.
  if (game_.requests.PromoteAlbum.create) note_preorder_promotion(game_);
}

std::string PlytaInProduction::amount(Money value) const {
  return game_.numbers.money_conversion(value, common::kShortBAbove50k);
}

}  // namespace label
