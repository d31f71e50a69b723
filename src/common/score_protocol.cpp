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
constexpr std::array<EntryFields, 4> kFields{
    {{"aa", "bb", "cc"}, {"aa2", "bb2", "cc2"}, {"aa3", "bb3", "cc3"}, {"aa7", "bb7", "cc7"}}};

// Control characters, line and paragraph breaks, and the embeddings, overrides and isolates of bidirectional text.
bool is_refused(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Unicode's white space, its format characters and the rest of its default-ignorable ones, which fonts draw as
// nothing or as a blank, and the blank braille pattern, which is drawn as one.
bool is_invisible(char32_t code) {
  struct Span {
    char32_t first;
    char32_t last;
  };
  static constexpr std::array kInvisible{
      Span{0x0000, 0x0020},   Span{0x007F, 0x00A0},   Span{0x00AD, 0x00AD},   Span{0x034F, 0x034F},
      Span{0x0600, 0x0605},   Span{0x061C, 0x061C},   Span{0x06DD, 0x06DD},   Span{0x070F, 0x070F},
      Span{0x0890, 0x0891},   Span{0x08E2, 0x08E2},   Span{0x115F, 0x1160},   Span{0x1680, 0x1680},
      Span{0x17B4, 0x17B5},   Span{0x180B, 0x180F},   Span{0x2000, 0x200F},   Span{0x2028, 0x202F},
      Span{0x205F, 0x206F},   Span{0x2800, 0x2800},   Span{0x3000, 0x3000},   Span{0x3164, 0x3164},
      Span{0xFE00, 0xFE0F},   Span{0xFEFF, 0xFEFF},   Span{0xFFA0, 0xFFA0},   Span{0xFFF0, 0xFFFB},
      Span{0x110BD, 0x110BD}, Span{0x110CD, 0x110CD}, Span{0x13430, 0x1343F}, Span{0x1BCA0, 0x1BCA3},
      Span{0x1D173, 0x1D17A}, Span{0xE0000, 0xE0FFF},
  };
  return std::ranges::any_of(kInvisible, [code](Span span) { return code >= span.first && code <= span.last; });
}

}  // namespace

std::string page_path(int campaign, Ranking ranking, int page) {
  const std::string suffix = page == 1 ? "" : fmt::format("_{}", ranking == Ranking::kLabels ? page - 1 : page);
  const auto& files = kFirstPages.at(static_cast<std::size_t>(campaign));
  return fmt::format("{}{}{}.php", kRoot, files.at(static_cast<std::size_t>(ranking)), suffix);
}

std::string upload_path(int campaign) {
  return fmt::format("{}{}.php", kRoot, kUploads.at(static_cast<std::size_t>(campaign)));
}

EntryFields fields_of(Ranking ranking) { return kFields.at(static_cast<std::size_t>(ranking)); }

std::string check_text(std::int64_t game_id, std::string_view label, std::int64_t score) {
  return fmt::format("{:016x}", engine::checksum(fmt::format("{}|{}|{}", game_id, label, score)));
}

std::string secret_text(const GameSecret& secret) {
  std::string text;
  for (const std::uint8_t byte : secret) text += fmt::format("{:02x}", byte);
  return text;
}

std::optional<GameSecret> parse_secret(std::string_view text) {
  GameSecret secret{};
  const auto is_digit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
  if (text.size() != 2 * secret.size() || !std::ranges::all_of(text, is_digit)) return std::nullopt;
  for (std::size_t at = 0; at < secret.size(); ++at) {
    std::from_chars(text.data() + 2 * at, text.data() + 2 * at + 2, secret.at(at), 16);
  }
  return secret;
}

bool is_printable(std::string_view text) {
  bool printable = true;
  engine::for_each_character(text, [&](std::string_view, std::optional<char32_t> code) {
    printable = printable && code && !is_refused(*code);
  });
  return printable;
}

std::string printable(std::string_view text, std::string_view instead) {
  std::string kept;
  engine::for_each_character(text, [&](std::string_view character, std::optional<char32_t> code) {
    kept += code && !is_refused(*code) ? character : instead;
  });
  return kept;
}

bool has_visible(std::string_view text) {
  bool visible = false;
  engine::for_each_character(text, [&](std::string_view, std::optional<char32_t> code) {
    visible = visible || (code && !is_invisible(*code) && !engine::is_accent(*code));
  });
  return visible;
}

}  // namespace common
