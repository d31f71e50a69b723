/*
 * Starts a golden time once the points reach their threshold, resetting the points and setting its
 * length and the next threshold.
 */
#include "label_main/rules/golden_time.h"

#include <algorithm>
#include <array>

namespace label {
namespace {

struct GoldenTerms {
  int threshold_rise;
  int months;
};

// By the level of the management specialist.
constexpr std::array<GoldenTerms, 6> kGoldenTerms{{{10, 8}, {8, 8}, {8, 9}, {8, 10}, {4, 10}, {4, 12}}};

}  // namespace

bool golden_time_due(const Wytwornia& label) { return !label.GoldenTime && label.GoldTimeCurrent >= label.GoldTimeMax; }

void start_golden_time(Wytwornia& label) {
  // The clamp keeps the index inside the six rows. At specialist level 3 a threshold of 40 becomes
  // 48 and the time lasts 10 months.
  const GoldenTerms& terms =
      kGoldenTerms.at(static_cast<std::size_t>(std::clamp(label.ManagementEmployerLevel(), 0, 5)));
  label.GoldenTime = true;
  label.GoldTimeMax += terms.threshold_rise;
  label.GoldTimeCurrent = 0;
  label.GoldenTimeLeft = terms.months;
}

}  // namespace label
