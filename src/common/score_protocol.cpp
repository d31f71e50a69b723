/*
 * Builds the paths, form fields and check values shared with the high-score server, and tests or
 * filters names character by character. Campaign and ranking index constant tables through at(),
 * so a number outside them throws. In the three text functions at the end, a character without a
 * code is a byte that is not valid UTF-8.
 */
#include "common/score_protocol.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/save_file.h"
#include "engine/strings.h"

namespace common {
namespace {

constexpr std::string_view kRoot = "/korvathstudio/Qvo/test/";

// By campaign and ranking.
constexpr std::array<std::array<std::string_view, 4>, kRankedCampaigns> kFirstPages{{
    {"Qvofree/gets2", "Qvofree/gets3", "Qvofree/gets4", "Qvo2020/gets5"},
    {"Qvo2020/Decade2_gets2", "Qvo2020/Decade2/gets3", "Qvo2020/Decade2/gets4", "Qvo2020/Decade2/gets5"},
    {"Qvo2020/Decade3_gets2", "Qvo2020/Decade3/gets3", "Qvo2020/Decade3/gets4", "Qvo2020/Decade3/gets5"},
}};
constexpr std::array<std::string_view, kRankedCampaigns> kUploads{"Qvofree/get2", "Qvo2020/Decade2get2",
                                                                  "Qvo2020/Decade3get2"};
// In the order of Ranking, as are the columns of kFirstPages.
constexpr std::array<EntryFields, 4> kFields{
    {{"aa", "bb", "cc"}, {"aa2", "bb2", "cc2"}, {"aa3", "bb3", "cc3"}, {"aa7", "bb7", "cc7"}}};

// Blanks of every width, what draws nothing, and the blank braille pattern, which is drawn as a blank.
bool is_invisible(char32_t code) {
  // Unicode classes the blank braille pattern as a symbol, so no category tested here catches it
  // and it is compared by code.
  const engine::Category category = engine::category_of(code);
  return category == engine::Category::kControl || category == engine::Category::kSpaceSeparator ||
         category == engine::Category::kLineSeparator || category == engine::Category::kParagraphSeparator ||
         engine::draws_nothing(code) || code == 0x2800;
}

}  // namespace

std::string page_path(int campaign, Ranking ranking, int page) {
  // Page 1 has no suffix, and the label ranking numbers the others one lower: page 2 ends in "_1"
  // there and in "_2" elsewhere.
  const std::string suffix = page == 1 ? "" : fmt::format("_{}", ranking == Ranking::kLabels ? page - 1 : page);
  const auto& files = kFirstPages.at(static_cast<std::size_t>(campaign));
  return fmt::format("{}{}{}.php", kRoot, files.at(static_cast<std::size_t>(ranking)), suffix);
}

std::string upload_path(int campaign) {
  return fmt::format("{}{}.php", kRoot, kUploads.at(static_cast<std::size_t>(campaign)));
}

EntryFields fields_of(Ranking ranking) { return kFields.at(static_cast<std::size_t>(ranking)); }

std::string check_text(std::int64_t game_id, std::string_view label, std::int64_t score) {
  // The order of the parts and the bars between them enter the checksum, so changing either
  // changes every check value.
  return fmt::format("{:016x}", engine::checksum(fmt::format("{}|{}|{}", game_id, label, score)));
}

std::string secret_text(const GameSecret& secret) {
  std::string text;
  // Two digits even for a small byte, 10 giving "0a", or parse_secret() would refuse the length.
  for (const std::uint8_t byte : secret) text += fmt::format("{:02x}", byte);
  return text;
}

std::optional<GameSecret> parse_secret(std::string_view text) {
  GameSecret secret{};
  const auto is_digit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
  // Tested before the loop, so from_chars meets only hex pairs and its result needs no check.
  // Upper case is refused, which leaves each secret a single spelling.
  if (text.size() != 2 * secret.size() || !std::ranges::all_of(text, is_digit)) return std::nullopt;
  for (std::size_t at = 0; at < secret.size(); ++at) {
    std::from_chars(text.data() + 2 * at, text.data() + 2 * at + 2, secret.at(at), 16);
  }
  return secret;
}

bool is_printable(std::string_view text) {
  // An empty text passes here, though has_visible() refuses it.
  bool printable = true;
  engine::for_each_character(text, [&](std::string_view, std::optional<char32_t> code) {
    printable = printable && code && !engine::is_kept_out_of_names(*code);
  });
  return printable;
}

std::string printable(std::string_view text, std::string_view instead) {
  std::string kept;
  engine::for_each_character(text, [&](std::string_view character, std::optional<char32_t> code) {
    kept += code && !engine::is_kept_out_of_names(*code) ? character : instead;
  });
  return kept;
}

bool has_visible(std::string_view text) {
  bool visible = false;
  engine::for_each_character(text, [&](std::string_view, std::optional<char32_t> code) {
    // One visible character is enough; a text of marks alone has no letter to carry them and does
    // not count.
    visible = visible || (code && !is_invisible(*code) && !engine::is_mark(*code));
  });
  return visible;
}

}  // namespace common
