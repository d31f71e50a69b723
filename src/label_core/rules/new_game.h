#pragma once

#include <string>

#include "label_core/label_game.h"

namespace label {

// What the player chose in the wizard and on the CEO page.
struct NewGameSettings {
  int decade = kBaseCampaign;
  std::string label_name;
  std::string studio_name;
  int genre = kRap;
  int logo = 1;
  int color = 1;
  std::string ceo_name;
  int avatar = 1;
  int negotiation = 10;
  int marketing = 10;
  int production = 5;
  bool tutorial = false;
};

// The typed name, or the default for an empty one.
std::string label_name_or_default(const std::string& typed);

// Replaces the game by a fresh one with the player's choices and an empty world. Only the id sequence goes on.
void START(LabelGame& game, const NewGameSettings& settings);
// Fills the world of a game just started. Throws engine::ResourceError for a missing or short text resource.
void GOGO(LabelGame& game);

// Both steps in one.
void start_new_game(LabelGame& game, const NewGameSettings& settings = {});

}  // namespace label
