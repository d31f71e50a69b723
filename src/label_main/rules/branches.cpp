/*
 * Sells stars for the regional branches in two phases. improve_branch takes the price and sets
 * block, which marks a paid order and keeps out a second one; worldwide_check later finds the
 * mark, and the branch gains its star and city and is unblocked. The terms are looked up by
 * region, so the table's rows must keep the order of the Region values.
 */
#include "label_main/rules/branches.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace label {
namespace {

constexpr int kTopStar = 10;

struct BranchTerms {
  std::string_view word;
  Money price_per_star;
  int golden_points;
};
constexpr std::array<BranchTerms, kBranchCount> kTerms{{
    {"AMERICA", 1'000'000, 5},
    {"EUROPE", 1'000'000, 5},
    {"ASIA", 3'000'000, 7},
    {"AFRICA", 5'000'000, 7},
    {"AUSTRALIA", 7'000'000, 8},
}};

void open_branch(LabelGame& game, int region) {
  Wytwornia& label = game.label();
  Worldwide& branch = label.world.at(region);
  branch.star = std::min(branch.star + 1, kTopStar);
  branch.city = game.texts().line("city", branch.star + kTopStar * region);
  branch.block = false;
  game.post(region == kAmerica ? "New branch open!" : fmt::format("New branch ({}) !", branch.city),
            fmt::format("{} {} has a new branch in {}\nReputation +1", label.name, region_word(region), branch.city));
  ++label.rep;
}

}  // namespace

std::string_view region_word(int region) { return kTerms.at(region).word; }

Money branch_price(const Wytwornia& label, int region) {
  // Depends on the stars held before the purchase: an ASIA branch with 3 stars costs 9'000'000.
  return label.world.at(region).star * kTerms.at(region).price_per_star;
}

BranchOrder improve_branch(Wytwornia& label, int region) {
  Worldwide& branch = label.world.at(region);
  if (branch.star >= kTopStar) return BranchOrder::kAtMaximum;
  if (branch.block) return BranchOrder::kUnderway;
  const Money price = branch_price(label, region);
  // Cash equal to the price is refused too, so an order never empties the account.
  if (price >= label.cash) return BranchOrder::kNotEnoughMoney;

  if (!label.GoldenTime) label.GoldTimeCurrent += kTerms.at(region).golden_points;
  label.cash -= price;
  branch.block = true;
  return BranchOrder::kPaid;
}

void worldwide_check(LabelGame& game) {
  for (int region = 0; region < kBranchCount; ++region) {
    if (game.label().world.at(region).block) open_branch(game, region);
  }
}

}  // namespace label
