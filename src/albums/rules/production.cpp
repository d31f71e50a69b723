/*
 * Carries the album in production through its monthly stages and handles the choice between
 * publishing and paying for more time. A month raises completion, advances stan, sells pre-orders
 * and lets popularity drift, in that order. The flag month.block_tracklist links the two halves:
 * the decision stage sets it, a finished album is held back while it is set, and either choice
 * clears it.
 */
#include "albums/rules/production.h"

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/completion.h"
#include "albums/rules/draws.h"
#include "albums/rules/preorder.h"

namespace label {
namespace {

using Figure = From<int>;

// Percentage points a month, by the performer's speed.
constexpr std::array kSpeedBonuses{Figure{31, 2}, Figure{41, 4}, Figure{51, 8}, Figure{61, 10}, Figure{76, 12}};

// A speed of 55 adds 8 points, so faster production gains 18 to 44 in all. Nothing caps the sum at
// 100, and the message repeats each month until a pre-order is chosen.
void raise_completion(LabelGame& game, Plyta& album) {
  const Span gain = album.ExectiveDirectorSkill == kFasterProduction ? Span{10, 36} : Span{4, 16};
  album.stan_procent += gain.draw(game.random()) + reached(kSpeedBonuses, album.wykonawca->speed);
  if (album.stan_procent >= 100) {
    game.post("Album ready to be released", album_heading(album) + " ready to be released. You can start pre-order.");
  }
}

// Returns whether the album is finished.
bool advance_stage(LabelGame& game, Plyta& album) {
  const bool needs_preorder = game.label().level >= kPreorderLevel;
  if (album.stan == kDecisionStage && !needs_preorder) {
    game.requests.PlytaTracklist.create = true;
    game.month.block_tracklist = true;
  }
  // Holds the album at its last stage, month after month, until a pre-order is bought.
  if (album.stan == kFinishedStage && needs_preorder && album.PreorderSelect == -1) return false;
  if (album.stan < kFinishedStage) {
    ++album.stan;
    return false;
  }
  album.st->open = true;
  return true;
}

void drift_popularity(int& popularity, engine::Random& random) {
  // Both steps can apply: 95 first drops to 86 to 90, then ends between 82 and 91.
  if (popularity >= 91) popularity -= random.between(5, 9);
  if (popularity >= 6 && popularity <= 97) popularity -= random.between(-1, 4);
}

}  // namespace

void PlytyInProductionAction(LabelGame& game) {
  Plyta& album = *game.state.plyta;
  if (game.label().level >= kPreorderLevel && !has_preorder(album)) raise_completion(game, album);
  const bool finished = advance_stage(game, album);
  // Sold before the drift, so demand rests on the popularity the month began with.
  if (has_preorder(album)) sell_preorders(game, album);
  drift_popularity(album.popularity, game.random());
  if (finished && !game.month.block_tracklist) {
    PlytaFinishAction(game, album);
    game.state.PlytaInProductionUse = false;
  }
  game.requests.QV_MenuController.realizacja_refresh = true;
}

void open_decision(LabelGame& game) {
  Plyta& album = *game.state.plyta;
  if (album.stan_procent <= 94 && album.ExectiveDirectorSkill == kFasterProduction) {
    album.stan_procent = game.random().between(97, 98);
  }
  // A faster production at 0 has already become 97 or 98 above, so this catches the others.
  if (album.stan_procent == 0) album.stan_procent = game.random().between(85, 99);
  if (album.popularity <= 2) album.popularity = 7;
}

Money cost_moretime(const LabelGame& game) {
  const Plyta& album = *game.state.plyta;
  const Money level = game.label().level;
  // Shares of 100,000 and 80,000 at level 2 give (20,000 + 20,000) / 2 + 3,000 = 23,000.
  return (fee_share(*album.producent) / 5 + fee_share(*album.wykonawca) / 4) / 2 + level * level * 750;
}

void publish_album(LabelGame& game) { game.month.block_tracklist = false; }

void buy_more_time(LabelGame& game, Money cost) {
  Plyta& album = *game.state.plyta;
  game.label().cash -= cost;
  game.cash_changed();
  // Three monthly steps bring stan back to where it was.
  album.stan -= 3;
  album.stan_procent = std::min(album.stan_procent + game.random().between(5, 29), 100);
  game.month.block_tracklist = false;
}

}  // namespace label
