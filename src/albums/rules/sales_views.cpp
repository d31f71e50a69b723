/*
 * Selects albums for the sales view and gives the reason why a video or department cannot be
 * started; an empty result means it can.
 */
#include "albums/rules/sales_views.h"

namespace label {

// Rebuilds the shared PLYTY_TEMP, replacing the list that sprzedaz_plyt left there.
void select_artist(QV_GameManager& state, int typ) {
  state.PLYTY_TEMP.clear();
  for (const auto& [id, album] : state.PLYTY_MOJE_WYDANE) {
    if (album->typ == typ && album->TO_END_SALE > 0) state.PLYTY_TEMP.set(id, album);
  }
  state.PLYTY_TEMP.sort_by(&Plyta::sprzedanych_poprzednio, std::greater<>{});
}

std::optional<std::string_view> new_video_refusal(const QV_GameManager& state) {
  if (state.decade == kBaseCampaign) {
    if (state.wytwornia.level < 3) return "Music videos are available from level 3";
  } else if (state.PLYTY_MOJE_WYDANE.empty()) {
    return "You must have at least one album released";
  }
  if (state.wytwornia.cash < 10'000) return "You do not have enough money.";
  if (state.video_use) return "You are already making a music video.";
  return std::nullopt;
}

std::optional<std::string_view> new_department_refusal(const Wytwornia& label) {
  // Looks only at the last slot, which relies on slots being filled from the front.
  if (label.MarketingDepartment.back().use) return "You can not open more departments.";
  return std::nullopt;
}

}  // namespace label
