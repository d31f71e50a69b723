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

// From the start menu of either game, plays at random until a game runs, as play_at_random does after giving one up:
// after `random_steps` it founds one as a player who knows the game would. Throws driver::PlayError if that fails too.
void enter_a_game_at_random(driver::Player& player, std::uint64_t seed, int random_steps);

}  // namespace bots
