#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace common {

// A and B end in "k" and "M", B with one decimal from ten million. C adds "K" and "B", D "BB", E "AA".
enum class ShortForm { kA, kB, kC, kD, kE };

// How one screen writes amounts: in full below a threshold, in a short form from there.
struct NumberStyle {
  std::uint64_t threshold;
  ShortForm form;
  bool shortens_losses = false;
  std::string_view short_prefix = {};  // stands before a short form, after its minus sign
};

inline constexpr NumberStyle kShortAAbove1M{1'000'001, ShortForm::kA};
inline constexpr NumberStyle kShortAAbove100k{100'001, ShortForm::kA};
inline constexpr NumberStyle kShortAFrom100k{100'000, ShortForm::kA};
inline constexpr NumberStyle kShortBAbove50k{50'001, ShortForm::kB};
inline constexpr NumberStyle kShortCAbove100k{100'001, ShortForm::kC};
inline constexpr NumberStyle kShortCAbove10k{10'001, ShortForm::kC};
inline constexpr NumberStyle kSignedShortC{100'001, ShortForm::kC, true};
inline constexpr NumberStyle kSignedShortCDollars{100'001, ShortForm::kC, true, "$"};
inline constexpr NumberStyle kShortDAbove10k{10'001, ShortForm::kD};
inline constexpr NumberStyle kShortDAbove100k{100'001, ShortForm::kD};
inline constexpr NumberStyle kShortDFrom100k{100'000, ShortForm::kD};
inline constexpr NumberStyle kShortEAbove1M{1'000'001, ShortForm::kE};

// Any integer, signed or not, without loss.
struct Amount {
  template <std::integral Integer>
  Amount(Integer value) : magnitude(static_cast<std::uint64_t>(value)) {  // NOLINT(*-explicit-constructor)
    if constexpr (std::signed_integral<Integer>) negative = value < 0;
    if (negative) magnitude = 0 - magnitude;
  }

  std::uint64_t magnitude;
  bool negative = false;
};

// Writes numbers with the device's separators. Rounding is decimal, on 15 significant digits, halves away from zero.
class Numbers {
 public:
  Numbers() = default;
  explicit Numbers(engine::NumberLocale locale) : locale_(std::move(locale)) {}

  // "-1,234,567", "0"
  std::string plain(Amount value) const;
  // The same, but empty for zero.
  std::string full(Amount value) const { return value.magnitude == 0 ? "" : plain(value); }
  // "2,000 $", but "0".
  std::string plain_dollars(Amount value) const { return value.magnitude == 0 ? "0" : plain(value) + " $"; }

  std::string money_conversion(Amount value, const NumberStyle& style) const;
  // The short form without a threshold.
  std::string FormatNumber(Amount value, ShortForm form) const;
  // Short form D above 10,000, compared in single precision.
  std::string money_conversionFloat(float value) const;

  // Exactly so many decimals: "6.0".
  std::string fixed(double value, int decimals) const;
  // At most so many decimals: "6", "6.5".
  std::string trimmed(double value, int decimals) const;

 private:
  engine::NumberLocale locale_;
};

}  // namespace common
