#pragma once

#include "driver/player.h"

namespace bots {

// From the start menu, founds a label in a campaign that is open.
void found_label(driver::Player& player, label::Campaign campaign);

// Runs the label through the real controls, and stops in `until_month` with nothing open. It remembers nothing and
// decides from the game's state alone, so it can take up any running or loaded game. Throws driver::PlayError when it
// is stuck.
void play_label(driver::Player& player, int until_month);

}  // namespace bots
