#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "label_core/label_game.h"

// The four yearly album awards: submitting an album, and the ceremony.
namespace label {

enum Award : int { kIndependent, kWorld, kAmerican, kGrammy };
inline constexpr int kAwardCount = 4;
inline constexpr int kNomineesShown = 4;

struct AwardTerms {
  std::string_view name;
  bool Plyta::*submitted;
  Money fee_per_level;
  int golden_points;
  Count extra_copies;
  int months_of_sale;
  int score;
  std::string_view trophy;  // its line in the album's list of awards
  std::string_view header;  // of the winner's message
  std::string_view message;
};

const AwardTerms& award_terms(Award award);
Money award_fee(const LabelGame& game, Award award);

// Why the album can enter no ceremony, if that is so.
std::optional<std::string> submission_refusal(const LabelGame& game, const Plyta& album);
// Why it cannot enter this one.
std::optional<std::string_view> entry_refusal(const Plyta& album, Award award);
// False, and nothing changes, unless the cash exceeds the fee.
bool submit_album(LabelGame& game, const PlytaPtr& album, Award award);

using Nominees = std::vector<PlytaCreateAward>;  // the winner first

struct Ceremony {
  std::array<Nominees, kAwardCount> nominees;  // by Award
  bool won = false;                            // at least one award
  int ScorePlus = 0;                           // not yet added to the label's score
};

// Decides all four awards, rewards the label's album and opens the next award year.
Ceremony WinAwards(LabelGame& game);

}  // namespace label
