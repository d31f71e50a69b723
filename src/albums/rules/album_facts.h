#pragma once

#include <string>

#include "label_core/label_game.h"

// What every step of an album's life reads from it.
namespace label {

// The values of Plyta::ExectiveDirectorSkill.
enum ExecutiveSkill : int { kFasterProduction = 1, kBetterQuality, kGuestBonus, kAwardChances, kSaleBonus };

// Values of Plyta::stan.
inline constexpr int kDecisionStage = 5;
inline constexpr int kFinishedStage = 6;

// Values of Plyta::TO_END_SALE.
inline constexpr int kInProduction = -5;
inline constexpr int kOffSale = -1;

// From this label level on, albums are released through pre-orders.
inline constexpr int kPreorderLevel = 3;

// "performer / producer : title"
std::string album_credits(const Plyta& album);
// "performer: title"
std::string album_heading(const Plyta& album);

// The first studio's quality in the performer's genre; 0 for an unknown genre.
int genre_quality(const LabelGame& game, const Plyta& album);
// The part of an artist's fee that falls to one album of the contract.
Money fee_share(const Artist& artist);
// Counts sold copies for the performer, the producer and the label.
void credit_copies(LabelGame& game, const Plyta& album, Count copies);

}  // namespace label
