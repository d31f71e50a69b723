#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "label_core/label_game.h"

namespace label {

inline constexpr int kTopSkill = 20;
// In the order of the screens: negotiating, marketing, production.
inline constexpr std::array kCeoSkills{&CEO::negotiate, &CEO::marketing, &CEO::managment};

int StarReturn(const CEO& ceo);

// What it costs to raise a skill from this level.
Money training_price(int level);
std::optional<std::string_view> training_refusal(int level, Money cash);
// Pays for the training and rewards it. True when the current goal is one of the skills, and is met.
bool finish_training(LabelGame& game, Money price);

}  // namespace label
