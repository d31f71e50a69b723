#pragma once

#include <array>

#include "company_core/records/game_manager.h"

namespace company {

struct TechnologyStep {
  Money price;
  Money fixed_cost;
};

// Step N, counted from 1, takes the technology level from N to N + 1.
inline constexpr std::array<TechnologyStep, 9> kTechnologySteps{{
    {500'000, 1'000},
    {1'000'000, 2'000},
    {2'000'000, 4'000},
    {4'000'000, 8'000},
    {5'000'000, 12'000},
    {10'000'000, 18'000},
    {20'000'000, 25'000},
    {40'000'000, 50'000},
    {80'000'000, 80'000},
}};

// These need a level below the highest.
inline const TechnologyStep& next_technology_step(const GameManager& state) {
  return kTechnologySteps.at(static_cast<std::size_t>(state.technology_level - 1));
}

inline bool can_afford_technology_level(const GameManager& state) {
  return state.money > next_technology_step(state).price;
}

inline void buy_technology_level(GameManager& state) {
  const TechnologyStep& step = next_technology_step(state);
  state.money -= step.price;
  state.other_cost += step.price;
  state.fixed_cost += step.fixed_cost;
  ++state.technology_level;
}

}  // namespace company
