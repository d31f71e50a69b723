#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "driver/player.h"

namespace bots {

struct MonkeyRun {
  std::string start;  // a stage, or "label" or "company" for that game's first launch
  std::uint64_t seed = 1;
  int actions = 0;
  bool loads = false;  // after the launch, first load the game of the first slot
};

// Taps, types and drags at random, and every so often makes sure that a month can still be ended. `record` is given
// each line of the driver's script before it is played. Throws driver::PlayError for a warning or a dead end.
// Returns the number of months that were ended.
int play_at_random(driver::Player& player, const MonkeyRun& run, const std::function<void(const std::string&)>& record);

}  // namespace bots
