/*
 * Turns amounts into text in full, shortened with a suffix, or with a set number of decimals. A
 * short form picks a tier by size, divides by its unit and goes through trimmed(), fixed() and
 * rounded_digits() in turn. The last gives bare digits; the device's separators enter in plain()
 * and fixed().
 */
#include "common/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace common {
namespace {

// Rows run from the largest down, because the first match wins: 12,345,678 meets the 1,000,000 row
// in A and gives "12.35M", but the 10,000,000 row in B and gives "12.3M".
struct Tier {
  std::uint64_t from;
  double unit;
  int decimals;
  std::string_view suffix;
};

constexpr std::array kTiersA{Tier{100'000'000, 1e6, 1, "M"}, Tier{1'000'000, 1e6, 2, "M"}, Tier{100'000, 1e3, 1, "k"},
                             Tier{10'000, 1e3, 2, "k"}};
constexpr std::array kTiersB{Tier{10'000'000, 1e6, 1, "M"}, kTiersA[1], kTiersA[2], kTiersA[3]};
constexpr std::array kTiersE{
    Tier{10'000'000'000'000'000, 1e15, 1, "AA"},
    Tier{1'000'000'000'000'000, 1e15, 2, "AA"},
    Tier{10'000'000'000'000, 1e12, 1, "BB"},  // D starts here
    Tier{1'000'000'000'000, 1e12, 2, "BB"},
    Tier{10'000'000'000, 1e9, 1, "B"},
    Tier{1'000'000'000, 1e9, 2, "B"},  // C starts here
    Tier{100'000'000, 1e6, 1, "M"},
    Tier{1'000'000, 1e6, 2, "M"},
    Tier{100'000, 1e3, 1, "K"},
    Tier{1'000, 1e3, 2, "K"},
};

std::span<const Tier> tiers_of(ShortForm form) {
  constexpr std::span<const Tier> kAll = kTiersE;
  // Indexed by ShortForm, so the order must follow the enum.
  constexpr std::array<std::span<const Tier>, 5> kByForm{kTiersA, kTiersB, kAll.subspan(5), kAll.subspan(2), kAll};
  return kByForm.at(static_cast<std::size_t>(form));
}

// The digits of |value| x 10^decimals, rounded. Going through the decimal text makes 1.005 a true half.
std::string rounded_digits(double value, int decimals) {
  constexpr int kSignificant = 15;
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), kSignificant - 1);
  const std::string digits = scientific.substr(0, 1) + scientific.substr(2, kSignificant - 1);
  // Keeps the digits before the point plus the decimals: 1.005 with 2 decimals keeps 3, finds a 5
  // next and turns 100 into 101.
  const int kept = std::stoi(scientific.substr(kSignificant + 2)) + 1 + decimals;
  if (kept < 0) return "0";
  const auto count = static_cast<std::size_t>(kept);
  if (count >= digits.size()) return digits + std::string(count - digits.size(), '0');
  // When no digit is kept, as for 0.06 with 1 decimal, the "0" in front gives stoll something to
  // read, and the 6 rounds it up to 1.
  return std::to_string(std::stoll("0" + digits.substr(0, count)) + (digits[count] >= '5' ? 1 : 0));
}

}  // namespace

std::string Numbers::plain(Amount value) const {
  std::string text = std::to_string(value.magnitude);
  // Works from the right, so an insertion never shifts the places still to come.
  for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, locale_.group_separator);
  return value.negative ? "-" + text : text;
}

std::string Numbers::money_conversion(Amount value, const NumberStyle& style) const {
  if (value.magnitude < style.threshold || (value.negative && !style.shortens_losses)) return plain(value);
  // Passes the bare magnitude, since FormatNumber() writes negative amounts in full.
  return fmt::format("{}{}{}", value.negative ? "-" : "", style.short_prefix,
                     FormatNumber(value.magnitude, style.form));
}

std::string Numbers::FormatNumber(Amount value, ShortForm form) const {
  for (const Tier& tier : tiers_of(form)) {
    if (value.negative || value.magnitude < tier.from) continue;
    return trimmed(static_cast<double>(value.magnitude) / tier.unit, tier.decimals).append(tier.suffix);
  }
  return plain(value);
}

std::string Numbers::money_conversionFloat(float value) const {
  for (const Tier& tier : tiers_of(ShortForm::kD)) {
    // D has a row from 1,000; the first test keeps values up to 10,000 out of it.
    if (value <= 10'000 || value < static_cast<float>(tier.from)) continue;
    return trimmed(value / tier.unit, tier.decimals).append(tier.suffix);
  }
  return plain(std::llround(value));
}

std::string Numbers::fixed(double value, int decimals) const {
  if (!std::isfinite(value)) value = 0;
  const auto places = static_cast<std::size_t>(decimals);
  std::string text = rounded_digits(value, decimals);
  // A value that rounds to zero loses its minus: -0.04 with 1 decimal gives 0.0.
  const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
  if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
  if (places > 0) text.insert(text.size() - places, locale_.decimal_separator);
  return negative ? "-" + text : text;
}

std::string Numbers::trimmed(double value, int decimals) const {
  std::string text = fixed(value, decimals);
  // Without decimals the trailing zeros belong to the number: 100 would shrink to 1.
  if (decimals == 0) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with(locale_.decimal_separator)) text.resize(text.size() - locale_.decimal_separator.size());
  return text;
}

}  // namespace common
