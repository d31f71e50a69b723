/*
 * Offers one collectors' item at a time from a catalogue, and sells the label an artist of its
 * own. Auctions::Selected carries the state between months: a position in AuctionList, or a
 * negative value for just sold or sold out. The month step opens the catalogue and moves the
 * offer, item_on_offer turns the position into an item, and a purchase removes that item. Both
 * kinds of purchase take their price through pay.
 */
#include "progression/rules/auctions.h"

#include <algorithm>
#include <iterator>

#include "engine/strings.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr int kCatalogueSize = 17;
constexpr int kTopItemLevel = 15;

// The values of Auctions::Selected that are no position.
constexpr int kJustSold = -1;
constexpr int kSoldOut = -2;

constexpr Money kPerformerPrice = 1'000'000'000;
constexpr Money kProducerPrice = 500'000'000;
constexpr int kOwnStarStars = 10;
constexpr int kShortestName = 2;

void CreateAuctions(LabelGame& game) {
  game.auctions = {.AuctionList = {}, .Selected = 0, .ToEnd = kOfferMonths};
  for (int item = 0; item < kCatalogueSize; ++item) {
    const auto line = [&](int offset) { return game.texts().line("Auctions", 3 * item + offset); };
    // Levels fall by one from 15 for the first item to 1 for the fifteenth; max keeps the last two
    // at 1 as well.
    game.auctions.AuctionList.push_back(
        {.name = line(0), .artist = line(1), .desc = line(2), .level = std::max(kTopItemLevel - item, 1)});
  }
  game.month.AuctionsOpen = true;
}

// Keeps an offer until ToEnd runs out, or replaces it at the next step after a sale. The opening
// month already counts: ToEnd is set to 11 and drops to 10 in the same step.
void AuctionsCollectorsAction(LabelGame& game) {
  Auctions& auctions = game.auctions;
  --auctions.ToEnd;
  if (auctions.ToEnd > 0 && auctions.Selected != kJustSold) return;
  auctions.ToEnd = kOfferMonths;
  // Needs a list that is not empty, which the size test in run_collectors_auctions ensures. The
  // draw may pick the same item again.
  auctions.Selected = game.random().below(0, static_cast<int>(auctions.AuctionList.size()));
}

// Here the label may spend its last dollar.
bool pay(LabelGame& game, Money price) {
  if (game.label().cash < price) {
    game.show_message(" You do not have enough money.");
    return false;
  }
  game.label().cash -= price;
  return true;
}

}  // namespace

// Level 1 costs 440,000,000 and level 15 costs 1,000,000,000; the cap takes effect from level 28.
Money PriceReturn(int level) { return std::min<Money>(Money{level} * 40'000'000 + 400'000'000, 1'500'000'000); }

int ScoreReturn(int level) { return level * 50 + 200; }

void run_collectors_auctions(LabelGame& game) {
  if (!game.month.AuctionsOpen && game.label().level >= kAuctionLevel) CreateAuctions(game);
  if (!game.month.AuctionsOpen) return;
  if (game.auctions.AuctionList.size() >= 2) {
    AuctionsCollectorsAction(game);
  } else {
    game.auctions.Selected = kSoldOut;
  }
}

// The pointer leads into AuctionList, so it must not be used after the list changes.
const AuctionClass* item_on_offer(const LabelGame& game) {
  const Auctions& auctions = game.auctions;
  if (!game.month.AuctionsOpen) return nullptr;
  if (auctions.Selected < 0 || auctions.Selected >= std::ssize(auctions.AuctionList)) return nullptr;
  return &auctions.AuctionList[static_cast<std::size_t>(auctions.Selected)];
}

int buy_item_on_offer(LabelGame& game) {
  const AuctionClass* item = item_on_offer(game);
  if (item == nullptr || !pay(game, PriceReturn(item->level))) return 0;
  // Read before the erase below, which leaves item dangling.
  const int score = ScoreReturn(item->level);
  game.label().ScoreAuctions += score;
  Auctions& auctions = game.auctions;
  auctions.AuctionList.erase(auctions.AuctionList.begin() + auctions.Selected);
  // Without this the old position would offer whichever item moved up into it.
  auctions.Selected = kJustSold;
  return score;
}

// Only takes the price; the artist is made by create_own_star.
bool pay_for_own_star(LabelGame& game, bool performer) {
  if (!pay(game, performer ? kPerformerPrice : kProducerPrice)) return false;
  game.cash_changed();
  return true;
}

bool create_own_star(LabelGame& game, const std::string& name, int genre, bool performer) {
  if (engine::count_characters(name) < kShortestName) {
    game.show_message("Enter the correct name(minimum 2 characters, max. 30)");
    return false;
  }
  const ArtistPtr star = new_artist(game, name, kOwnStarStars, genre);
  star->producent = !performer;
  star->spec = 1;
  game.state.ARTIST.set(star->id, star);
  // Sorting follows the insertion so that the new star is included in the order.
  game.state.sort_artists();
  game.show_message(
      "Congratulations! The artist has been added. You can sign a contract with him and start working on new "
      "productions.");
  return true;
}

}  // namespace label
