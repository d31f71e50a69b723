#pragma once

#include <string>

#include "label_core/label_game.h"

// The collectors' auctions, and the making of an own star. What gives false has told the player why.
namespace label {

inline constexpr int kAuctionLevel = 7;
inline constexpr int kOwnStarLevel = 8;
inline constexpr int kOfferMonths = 11;

// By the item's level.
Money PriceReturn(int level);
int ScoreReturn(int level);

// The month step: opens the auctions when the label is ready for them, and moves the offer on.
void run_collectors_auctions(LabelGame& game);

// Null while there is none.
const AuctionClass* item_on_offer(const LabelGame& game);
// Gives the score won; 0 when nothing was bought.
int buy_item_on_offer(LabelGame& game);

bool pay_for_own_star(LabelGame& game, bool performer);
// Puts a free ten-star artist on the market.
bool create_own_star(LabelGame& game, const std::string& name, int genre, bool performer);

}  // namespace label
