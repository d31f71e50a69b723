#pragma once

#include <array>

namespace label {

// What the CEO's skills do: negotiation, marketing, production.
inline constexpr std::array kSkillHelp{
    "It affects your character's negotiating abilities. Higher skill allows you to negotiate better contracts with "
    "stars and employees.",
    "It affects the marketing skills of your character. Higher skill allows you to better promote released albums and "
    "music videos.",
    "It affects your character's production skills. Greater skill means better rating of albums and video clips.",
};

}  // namespace label
