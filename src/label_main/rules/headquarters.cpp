/*
 * Raises the headquarters by a level through a rebuild that takes several months.
 * headquaterRebuild carries the progress: start_rebuild sets it and takes the price, Headquater
 * counts it down, and completion sets it to -1 and grants the rewards.
 */
#include "label_main/rules/headquarters.h"

#include <algorithm>
#include <array>

namespace label {
namespace {

constexpr int kRebuildMonths = 5;
constexpr std::array kSlotLevels{1, 3, 6, 8, 10};

void complete_rebuild(LabelGame& game) {
  Wytwornia& label = game.label();
  ++label.headquater;
  label.headquaterRebuild = -1;
  label.EmployerPoints += 2;
  label.HeadquaterCompanyValueReq += 4;
  game.requests.StudioController.ManagmentRefresh = true;
  game.post("NEW HEADQUARTER!",
            "The new headquarter is now available. Production quality increased. New employees points available.");
}

}  // namespace

int level_of_slot(int slot) { return kSlotLevels.at(slot); }

int specialist_slots(int level) {
  // Level 7 reaches the entries 1, 3 and 6, which makes three slots.
  return static_cast<int>(std::ranges::count_if(kSlotLevels, [level](int from) { return level >= from; }));
}

Money rebuild_price(const Wytwornia& label) { return Money{label.headquater} * 2'000'000; }

bool is_rebuilding(const Wytwornia& label) { return label.headquaterRebuild > 0; }

bool has_reputation_for_rebuild(const Wytwornia& label) { return label.rep >= label.HeadquaterCompanyValueReq; }

bool start_rebuild(LabelGame& game) {
  Wytwornia& label = game.label();
  if (is_rebuilding(label) || label.headquater >= kTopHeadquarters || !has_reputation_for_rebuild(label)) return false;
  label.headquaterRebuild = kRebuildMonths;
  // The level rises only on completion, so the price is that of the present one: 6'000'000 at
  // level 3.
  label.cash -= rebuild_price(label);
  game.cash_changed();
  return true;
}

bool Headquater(LabelGame& game) {
  Wytwornia& label = game.label();
  // The counter is lowered only while a rebuild runs. From 5 it takes four calls that return
  // false, and the fifth reaches 0 and completes the work.
  if (!is_rebuilding(label) || --label.headquaterRebuild > 0) return false;
  complete_rebuild(game);
  return true;
}

}  // namespace label
