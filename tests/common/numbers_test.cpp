/*
 * Checks how Numbers turns integers and floating-point values into text: the bound where each
 * style starts to shorten, rounding, zero, negative values and a locale's separators. Whole
 * strings are compared, so sign, suffix and separators count as much as the digits. A default
 * Numbers groups with commas, while the last test passes in its own separators.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

TEST(Numbers, EachStyleShortensFromItsThreshold) {
  struct Case {
    std::int64_t value;
    NumberStyle style;
    std::string_view text;
  };
  // Values sit on or beside a bound: Above1M leaves 1,000,000 whole but shortens 1,000,001, while
  // From100k already shortens 100,000. The suffix is picked before rounding, so 999,999 gives
  // 1000K, not 1M.
  const Case cases[] = {
      {0, kShortAAbove1M, "0"},
      {1'000'000, kShortAAbove1M, "1,000,000"},
      {1'000'001, kShortAAbove1M, "1M"},
      {1'005'000, kShortAAbove1M, "1.01M"},  // below the half in binary
      {1'125'000, kShortAAbove1M, "1.13M"},  // an exact half, which printf rounds to even
      {1'999'999, kShortAAbove1M, "2M"},
      {12'345'678, kShortAAbove1M, "12.35M"},
      {123'456'789, kShortAAbove1M, "123.5M"},
      {2'000'000'000, kShortAAbove1M, "2000M"},
      {-5'000'000, kShortAAbove1M, "-5,000,000"},
      {99'999, kShortAFrom100k, "99,999"},
      {100'000, kShortAFrom100k, "100k"},
      {50'001, kShortBAbove50k, "50k"},
      {12'345'678, kShortBAbove50k, "12.3M"},
      {100'000, kShortCAbove100k, "100,000"},
      {999'999, kShortCAbove100k, "1000K"},
      {12'345'000'000, kShortCAbove100k, "12.35B"},
      {-100'000, kSignedShortC, "-100,000"},
      {-250'000, kSignedShortC, "-250K"},
      {std::numeric_limits<std::int64_t>::min(), kSignedShortC, "-9223372036.85B"},
      {5'000, kSignedShortCDollars, "5,000"},
      {-250'000, kSignedShortCDollars, "-$250K"},
      {12'000, kShortDAbove10k, "12K"},
      {15'000'000'000'000, kShortDAbove10k, "15BB"},
      {1'200'000'000'000'000, kShortEAbove1M, "1.2AA"},
  };
  for (const Case& each : cases) EXPECT_EQ(Numbers().money_conversion(each.value, each.style), each.text);
}

TEST(Numbers, ZeroIsWrittenThreeWays) {
  EXPECT_EQ(Numbers().full(0), "");
  EXPECT_EQ(Numbers().plain_dollars(0), "0");
  EXPECT_EQ(Numbers().fixed(-0.004, 1), "0.0");
}

TEST(Numbers, FloatsMeetTheirBoundsInSinglePrecision) {
  // In single precision 1e12F is 999,999,995,904, below the exact bound. It still gets BB because
  // the bound is rounded the same way.
  EXPECT_EQ(Numbers().money_conversionFloat(1e12F), "1BB");
  EXPECT_EQ(Numbers().money_conversionFloat(10'000), "10,000");
  EXPECT_EQ(Numbers().money_conversionFloat(2.5F), "3");
}

TEST(Numbers, UsesTheLocalesSeparators) {
  const Numbers polish({.group_separator = "\u00A0", .decimal_separator = ","});
  EXPECT_EQ(polish.plain(std::numeric_limits<std::uint64_t>::max() / 10'000'000'000'000), "1\u00A0844\u00A0674");
  EXPECT_EQ(polish.FormatNumber(1'250'000, ShortForm::kC), "1,25M");
  EXPECT_EQ(polish.fixed(0.05, 1), "0,1");
}

}  // namespace
}  // namespace common
