#pragma once

#include <array>

#include "label_core/label_game.h"

// The studios' software, devices, sound engineer and genre. Only the genre's prices are compared with the cash.
namespace label {

// The studio of the main screen's current view.
Studio& shown_studio(LabelGame& game);

inline constexpr int kDawCount = 6;
// Both by the number of the music software, 1 to 6.
int daw_star(int daw);
constexpr Money daw_price(int daw) { return Money{2'000} * daw; }
void install_daw(LabelGame& game, int daw);

// Where one kind of device is sold and where a studio keeps it.
struct DeviceKind {
  engine::Dictionary<DevicePtr> QV_GameManager::*catalogue;
  bool Studio::*exist;
  DevicePtr Studio::*device;

  // Null when the studio has none.
  [[nodiscard]] DevicePtr installed_in(const Studio& studio) const { return studio.*exist ? studio.*device : nullptr; }
};
inline constexpr DeviceKind kMixer{&QV_GameManager::Miksery, &Studio::exist_mikser, &Studio::mikser};
inline constexpr DeviceKind kMonitors{&QV_GameManager::Monitory, &Studio::exist_monitor, &Studio::monitor};
inline constexpr DeviceKind kMicrophone{&QV_GameManager::Mikrofony, &Studio::exist_mikrofon, &Studio::mikrofon};
inline constexpr std::array kDeviceKinds{kMixer, kMonitors, kMicrophone};

// Both say whether anything was paid: what the studio already has costs nothing.
bool buy_device(LabelGame& game, const DeviceKind& kind, int id);
bool hire_engineer(LabelGame& game, int id);

// Fills Realizatorzy_temp with the engineers of the shown studio's genre.
void select_engineers(LabelGame& game);

// Nothing for the recording studio's own genre.
Money genre_change_cost(const LabelGame& game, int genre);
// Draws every device's stars and every engineer's skill anew, even for the same genre. False when refused.
bool change_studio_genre(LabelGame& game, int genre);

Money genre_upgrade_price(int quality);
// Buys one quality level of a genre. True when that completes the label's goal.
bool improve_genre(LabelGame& game, int genre);

constexpr Money acoustics_price(int level) { return Money{2'000} * level; }

}  // namespace label
