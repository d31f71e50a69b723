/*
 * Decides whether a view or panel may open, giving the text of the refusal or an empty result. The
 * functions only read the state, and several apply different conditions in the base campaign than
 * elsewhere. Where a gate has more than one condition, the first that fails supplies the text, so
 * their order decides what the player reads.
 */
#include "label_main/rules/gates.h"

namespace label {
namespace {

constexpr std::string_view kNeedsAlbum = "You must have at least one album released";
// The lowest sum that passes: 500'000 is still refused.
constexpr Money kLeastCashForTour = 500'001;

}  // namespace

Refusal movie_studio_refusal(const QV_GameManager& state) {
  if (state.decade == kBaseCampaign && state.wytwornia.level < 3) return "Music videos are available from level 3";
  return {};
}

Refusal management_refusal(const QV_GameManager& state) {
  if (state.wytwornia.level < 2) return "Available from level 2.";
  return {};
}

Refusal marketing_view_refusal(const QV_GameManager& state) {
  // The level counts here only in the base campaign, while management_refusal by itself applies it
  // in every campaign.
  return state.decade == kBaseCampaign ? management_refusal(state) : Refusal{};
}

Refusal released_videos_refusal(const QV_GameManager& state) {
  if (state.decade != kBaseCampaign && state.PLYTY_MOJE_WYDANE.empty()) return kNeedsAlbum;
  // Outside the base campaign this refuses nothing, so there the album is the only condition.
  return movie_studio_refusal(state);
}

Refusal director_refusal(const QV_GameManager& state) {
  if (!state.video_use) return "You do not create any music videos. First, create a music video, then hire a director";
  if (state.director.use) return "You already have a director for the current music video.";
  return {};
}

Refusal tour_refusal(const QV_GameManager& state) {
  const Wytwornia& label = state.wytwornia;
  if (state.decade == kBaseCampaign && label.level < 4) return "Tours are available from level 4";
  if (state.decade != kBaseCampaign && label.sprzedanych <= 0) return kNeedsAlbum;
  if (label.cash < kLeastCashForTour) return " You do not have enough money.";
  if (state.Tour.use) return "Your artists are currently on tour";
  return {};
}

Refusal charts_refusal(const QV_GameManager& state) {
  if (state.decade != kBaseCampaign && state.tura < 13) return "Available from round 13";
  return {};
}

Refusal broken_world_refusal(const QV_GameManager& state) {
  // Needs at least five artists; a world with fewer is treated as badly created.
  if (state.ARTIST.size() > 4) return {};
  return "An unknown problem occurred while creating the game. Return to the menu and start a new game";
}

}  // namespace label
