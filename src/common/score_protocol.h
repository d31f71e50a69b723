#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What the game and the high-score server agree on. Campaigns count from 0, pages from 1.
namespace common {

enum class Ranking { kLabels, kAlbums, kVideos, kStreams };

inline constexpr std::array kRankings{Ranking::kLabels, Ranking::kAlbums, Ranking::kVideos, Ranking::kStreams};
inline constexpr int kRankedCampaigns = 3;
// Sent as a second value of a ranking's id field when the label has nothing to enter there.
inline constexpr int kNoEntry = -5;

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

}  // namespace common
