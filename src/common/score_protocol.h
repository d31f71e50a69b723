#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the game and the high-score server agree on. Campaigns count from 0, pages from 1.
namespace common {

enum class Ranking { kLabels, kAlbums, kVideos, kStreams };

inline constexpr std::array kRankings{Ranking::kLabels, Ranking::kAlbums, Ranking::kVideos, Ranking::kStreams};
inline constexpr int kRankedCampaigns = 3;
// Sent as a second value of a ranking's id field when the label has nothing to enter there.
inline constexpr int kNoEntry = -5;

inline constexpr int kEntriesOnAPage = 10;

// The file in the data folder that keeps the rankings when no server is set.
inline constexpr std::string_view kLocalRankingsFile = "scores.sqlite";

constexpr int pages_of(Ranking ranking) { return ranking == Ranking::kLabels ? 5 : 4; }

std::string page_path(int campaign, Ranking ranking, int page);
std::string upload_path(int campaign);

// The form fields of one ranking's entry.
struct EntryFields {
  std::string_view id;
  std::string_view text;
  std::string_view value;
};
EntryFields fields_of(Ranking ranking);

// Lets the server tell the game's uploads from stray requests. Anyone can compute it.
std::string check_text(std::int64_t game_id, std::string_view label, std::int64_t score);

// 128 random bits that a game draws once and keeps in its save. Only the game that holds them can replace its
// entries; game ids are drawn from too few values to tell games apart.
using GameSecret = std::array<std::uint8_t, 16>;
inline constexpr std::string_view kSecretField = "secret";
// 32 lower-case hex digits.
std::string secret_text(const GameSecret& secret);
std::optional<GameSecret> parse_secret(std::string_view text);

// Every name the game ranks, typed or drawn from its lists, is as long as its name fields take at most.
inline constexpr int kLongestName = 30;

// Whether a text can stand on a page as it is: valid UTF-8 of nothing that a name leaves out
// (engine::is_kept_out_of_names()), such as control characters, line breaks and the marks that change the direction
// of the text around them.
bool is_printable(std::string_view text);
// The text with `instead` in place of what is_printable() refuses; a byte that is not UTF-8 goes too.
std::string printable(std::string_view text, std::string_view instead = {});
// Whether a text shows anything: at least one character that is neither a blank of any width, nor one that is drawn
// as nothing (format characters, fillers, variation selectors and the like), nor a mark, which is drawn only with the
// letter before it.
bool has_visible(std::string_view text);

}  // namespace common
