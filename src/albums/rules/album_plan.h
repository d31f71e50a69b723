#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "label_core/label_game.h"

// The rules of the new-album wizard, from its gates to the start of production.
namespace label {

inline constexpr Money kLeastMarketingBudget = 100;
inline constexpr Money kHighestGuestFee = 20'000'000;
inline constexpr Money kProductionFee = 100'000;

// What the player has chosen so far.
struct AlbumPlan {
  PlytaPtr p = placeholder_album();
  ExecutiveDirector exD;
  Money marketing_budget = kLeastMarketingBudget;
  Money guest_fee = 0;
  bool automatic_equipment = false;

  // All that the start of production takes from the label's cash.
  [[nodiscard]] Money cost() const;
};

// Why no album can be started now; nothing when one can.
std::optional<std::string_view> new_album_refusal(const LabelGame& game);
// The signed performers or producers who are free to record.
std::vector<ArtistPtr> album_candidates(const LabelGame& game, bool producent);
// The ten executive producers on offer.
std::vector<ExecutiveDirector> make_directors(LabelGame& game);

// A new album with its requirements, title and cover drawn, and nobody to record it yet.
PlytaPtr draft_album(LabelGame& game);
// Makes the artist the album's performer or producer. The performer gives it its genre.
void cast_artist(Plyta& album, const ArtistPtr& artist);

// Puts the planned album, which has both its artists, into production and pays for it. Returns the cash that the
// wizard's pop-up reports: the production fee is not yet off it.
Money start_production(LabelGame& game, const AlbumPlan& plan);

}  // namespace label
