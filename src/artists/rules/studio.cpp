/*
 * Equips the label's studios and sets their music genre. Purchases of software, devices and
 * engineers go to the studio whose view is open, while changing or improving a genre concerns the
 * first studio alone. Devices and engineers are shared objects: a studio points to an entry of the
 * catalogue, so new levels drawn or trained there also show in what is already installed.
 */
#include "artists/rules/studio.h"

#include "label_core/records/table.h"
#include "progression/rules/goal_reached.h"

namespace label {
namespace {

// By software number less one; the last two have the same stars.
constexpr std::array<int, kDawCount> kDawStars{1, 4, 6, 8, 10, 10};
// Per label level, by genre.
constexpr std::array<Money, kGenreCount> kGenreChangeRates{200'000, 200'000, 600'000, 200'000, 500'000, 200'000};
constexpr int kTopLevel = 10;

bool pay_with_cash_to_spare(LabelGame& game, Money price) {
  // Something has to be left over, so cash equal to the price is refused.
  if (game.label().cash <= price) {
    game.show_message(" You do not have enough money.");
    return false;
  }
  game.label().cash -= price;
  game.cash_changed();
  return true;
}

void draw_equipment_levels(LabelGame& game, int quality) {
  // From quality 5 on, levels start two below it, so quality 8 draws from 6 upwards; below that
  // they start at 1.
  const int low = quality >= 5 ? quality - 2 : 1;
  for (const DeviceKind& kind : kDeviceKinds) {
    for (const DevicePtr& device : (game.state.*kind.catalogue).values()) {
      device->star = game.random().below(low, quality);
    }
  }
  for (const EngineerPtr& engineer : game.state.Realizatorzy.values()) {
    engineer->skill = game.random().below(low, quality);
  }
}

void train_engineers(LabelGame& game, int genre) {
  for (const EngineerPtr& engineer : game.state.Realizatorzy.values()) {
    // Engineers of other genres learn nothing, and a skill stops at the top level.
    if (engineer->job == genre && engineer->skill < kTopLevel) ++engineer->skill;
  }
}

}  // namespace

Studio& shown_studio(LabelGame& game) {
  if (game.state.t_view == "STUDIO2") return *game.state.studio_2;
  if (game.state.t_view == "STUDIO3") return *game.state.studio_3;
  // Any other view falls back to the first studio.
  return *game.state.studio_1;
}

int daw_star(int daw) { return entry_or(kDawStars, daw - 1, 1); }

void install_daw(LabelGame& game, int daw) {
  Studio& studio = shown_studio(game);
  // Choosing the installed software again costs nothing.
  if (studio.DAW_SELECTED == daw) return;
  studio.DAW_SELECTED = daw;
  studio.DAW_STAR = daw_star(daw);
  game.label().cash -= daw_price(daw);
  game.cash_changed();
}

bool buy_device(LabelGame& game, const DeviceKind& kind, int id) {
  const DevicePtr device = (game.state.*kind.catalogue).get(id);
  if (!device) return false;
  Studio& studio = shown_studio(game);
  // Compared before the assignment below, so that a device already installed is not paid for
  // twice. The result tells whether something was bought; an unknown id gives false as well.
  const bool is_new = studio.*kind.device != device;
  if (is_new) game.label().cash -= device->price;
  studio.*kind.device = device;
  studio.*kind.exist = true;
  return is_new;
}

bool hire_engineer(LabelGame& game, int id) {
  const EngineerPtr engineer = game.state.Realizatorzy.get(id);
  if (!engineer) return false;
  Studio& studio = shown_studio(game);
  const bool is_new = studio.realizator != engineer;
  // Hiring takes one salary at once; choosing the present engineer again takes none.
  if (is_new) game.label().cash -= engineer->salary;
  studio.realizator = engineer;
  studio.exist = true;
  return is_new;
}

void select_engineers(LabelGame& game) {
  const int genre = shown_studio(game).typ;
  game.state.Realizatorzy_temp.clear();
  for (const auto& [id, engineer] : game.state.Realizatorzy) {
    if (engineer->job == genre) game.state.Realizatorzy_temp.set(id, engineer);
  }
}

Money genre_change_cost(const LabelGame& game, int genre) {
  // Genres count from 1, hence the shift. At level 3, a change to the third genre costs 3 *
  // 600,000 = 1,800,000.
  return genre == game.state.studio_1->typ ? 0 : game.label().level * entry_or(kGenreChangeRates, genre - 1);
}

bool change_studio_genre(LabelGame& game, int genre) {
  Studio& studio = *game.state.studio_1;
  if (genre != studio.typ) {
    // Paid before anything is changed, so a refusal leaves the studio as it was.
    if (!pay_with_cash_to_spare(game, genre_change_cost(game, genre))) return false;
    studio.typ = genre;
    // An engineer works in one genre only, so the old one leaves, and the studio does not count as
    // existing until hire_engineer sets it again.
    studio.exist = false;
    studio.realizator = nullptr;
  }
  // Runs for an unchanged genre too, which draws the levels anew without a charge.
  draw_equipment_levels(game, studio.quality_for(genre));
  return true;
}

// The rate triples at quality 8: going up from 7 costs 14,000,000, and from 8 costs 48,000,000.
Money genre_upgrade_price(int quality) { return quality * Money{quality >= 8 ? 6'000'000 : 2'000'000}; }

bool improve_genre(LabelGame& game, int genre) {
  // A reference into the studio, so raising it below changes the studio itself.
  int& quality = game.state.studio_1->quality_for(genre);
  if (quality >= kTopLevel) {
    game.show_message("Max Level");
    return false;
  }
  if (!pay_with_cash_to_spare(game, genre_upgrade_price(quality))) return false;
  ++quality;
  train_engineers(game, genre);
  game.requests.QV_NewRoundontroller.CheckAchiv = true;
  // Goals of the genres lie in a row, beginning with that of kRap. The result is the goal check's
  // and not that of the purchase, and the check sees the quality already raised.
  return check_goal_now(game, kGenreGoals + (genre - kRap), quality);
}

}  // namespace label
