/*
 * Words a campaign's goals, before play and with current progress, and tests whether they are met.
 * All of this reads `wymagania` first: `w1` to `w3` count only under `kThreeGoals`.
 */
#include "company_core/records/campaign.h"

#include <fmt/core.h>

#include "common/numbers.h"
#include "company_core/records/game_manager.h"

namespace company {
namespace {

// `kNoRequirement` gets an empty text.
std::string text_without_goals(int requirement) { return requirement == kPlayToTheEnd ? "Gra trwa do roku 2050" : ""; }

}  // namespace

std::string Kampania::wymagania_to_text_start() const {
  if (wymagania != kThreeGoals) return text_without_goals(wymagania);
  // These figures are literals, independent of `w1` to `w3`.
  return "400 milionów na koncie\n\nMilion fanów\n\nPoziom 10 działu projektowania\n\n";
}

std::string Kampania::wymagania_to_text(const GameManager& state, const common::Numbers& numbers) const {
  if (wymagania != kThreeGoals) return text_without_goals(wymagania);
  return fmt::format("Kapitał: {} $ / {} $\n\nFani: {} / {}\n\nDział projektowania: {} / {}\n\n",
                     numbers.plain(state.money), numbers.plain(w1), numbers.plain(state.fans), numbers.plain(w2),
                     state.projekt_level, w3);
}

bool Kampania::goals_reached(const GameManager& state) const {
  // All three goals must hold at the same moment, and equality is enough.
  return wymagania == kThreeGoals && state.money >= w1 && state.fans >= w2 && state.projekt_level >= w3;
}

}  // namespace company
