/*
 * Builds the requests for ranking pages and score uploads, and turns the replies into a stored
 * rank or text for the screen. Nothing is sent from here: the caller sends the request and hands
 * the reply back. An upload carries the label's score and, for albums, videos and streams, either
 * the best entry or a mark that there is none. Names on their way out and ranking lines on their
 * way in are cleaned first and cut to length afterwards. Of these functions, take_rank() alone
 * changes the game.
 */
#include "label_core/rules/score_requests.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/strings.h"
#include "engine/widgets.h"

namespace label {
namespace {

using common::Ranking;

// The limit itself is not enough: 100 followers give no entry, 101 do.
constexpr Count kFollowersToBeRanked = 100;
constexpr int kLongestShownLine = 400;  // longer than any line the server makes of what the game sends
constexpr int kLongestShownRank = 40;   // a rank has at most ten digits
constexpr std::string_view kDetailSeparator = "   ·   ";
constexpr std::string_view kLeftToRight = "\u200E";
static_assert(engine::InputField::kMaxCharacters == common::kLongestName, "the server takes names as long as these");

// What one ranking gets: the text may show a shortened number, while the value holds the same
// number with all its digits.
struct BestEntry {
  std::string text;
  std::string value;
};

engine::HttpRequest::Fields ht() {
  const std::string userAgent =
      "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 Safari/537.36";
  return {{"User-Agent", userAgent}};
}

// The server refuses what could break a page, which a name may have been given by pasting or in an edited save.
std::string name_of(const std::string& name) {
  // Cleaning comes before cutting, so that characters which are dropped do not use up the
  // permitted length.
  return engine::first_characters(common::printable(name), common::kLongestName);
}

std::string shortened(const LabelGame& game, Count value) {
  return game.numbers.money_conversion(value, common::kShortAAbove1M);
}

// One line of parts separated by "|", in a fixed order and with shortened numbers; the exact total
// travels in a field of its own.
std::string breakdown(const LabelGame& game) {
  const Wytwornia& label = game.label();
  const auto f = [&game](int score) { return shortened(game, score); };
  return "ALB: " + f(label.ScoreAlbums) + "|VID: " + f(label.ScoreVideos) + "|TOURS: " + f(label.ScoreTours) +
         "|STREAMS: " + f(label.ScoreStreams) + "|DG: " + f(label.ScoreDynamicGoals) +
         "|ACHIV: " + f(label.ScoreAchiv) + "|AUCTION: " + f(label.ScoreAuctions);
}

std::optional<BestEntry> best_album(const LabelGame& game) {
  PlytaPtr best;
  for (const PlytaPtr& album : game.state.PLYTY_MOJE_WYDANE.values()) {
    // An album whose release_date is 0 does not count. The comparison is strict, so of two albums
    // with equal sales the one met first stays. An album with no sales can still be the best if no
    // other sold more.
    if (album->release_date != 0 && (!best || album->sprzedanych > best->sprzedanych)) best = album;
  }
  if (!best) return std::nullopt;
  return BestEntry{
      fmt::format("{} / {}\n {}\n Label: {}\n Sold: {}", name_of(best->wykonawca->name), name_of(best->producent->name),
                  name_of(best->name), name_of(game.label().name), shortened(game, best->sprzedanych)),
      std::to_string(best->sprzedanych)};
}

std::optional<BestEntry> best_video(const LabelGame& game) {
  if (game.label().Video.empty()) return std::nullopt;
  // The first star follows the iterator and the second the pointer in the list. The check above is
  // needed because an empty list would give its end, which must not be followed. Of equal views
  // the first video wins.
  const Video& best = **std::ranges::max_element(game.label().Video, {}, &Video::views);
  return BestEntry{fmt::format("{}: {}\nLabel: {}\nVIEWS: {}", name_of(best.track->Artist_name),
                               name_of(best.track->name), name_of(game.label().name), shortened(game, best.views)),
                   std::to_string(best.views)};
}

std::optional<BestEntry> best_track(const LabelGame& game) {
  const QV_GameManager& state = game.state;
  if (!state.SpotifyOpen || state.spotify.followers <= kFollowersToBeRanked || state.StreamList.empty()) {
    return std::nullopt;
  }
  // No comparison is made here: the front of StreamList counts as the best track, so the order in
  // which that list is kept decides what is uploaded.
  const Track& best = *state.StreamList.front();
  return BestEntry{
      fmt::format("{}: {}\nLABEL: {}\nSTREAMS: {}", name_of(best.Artist_name), name_of(best.name),
                  name_of(game.label().name), game.numbers.money_conversion(best.Streams, common::kShortDAbove10k)),
      std::to_string(best.Streams)};
}

void enter(engine::HttpRequest::Fields& form, Ranking ranking, const std::optional<BestEntry>& entry) {
  const common::EntryFields names = common::fields_of(ranking);
  if (entry) {
    form.emplace_back(names.text, entry->text);
    form.emplace_back(names.value, entry->value);
  } else {
    // Without an entry neither text nor value is added, just the ranking's id field with kNoEntry.
    form.emplace_back(names.id, std::to_string(common::kNoEntry));
  }
}

}  // namespace

engine::HttpRequest ranking_request(int campaign, Ranking ranking, int page) {
  return {.path = common::page_path(campaign, ranking, page), .headers = ht()};
}

engine::HttpRequest upload_request(const LabelGame& game) {
  const std::string id = std::to_string(game.state.GameID);
  // Cleaned once and used for both the name field and the check text, so that the two agree on the
  // same characters.
  const std::string label_name = name_of(game.label().name);
  engine::HttpRequest::Fields form{
      {"aa", id},
      {"aa3", id},
      {"aa7", id},
      {"aa2", id},
      {"bb", label_name},
      {"cc", std::to_string(game.total_score())},
      {"dd", breakdown(game)},
      {"ff", common::check_text(game.state.GameID, label_name, game.total_score())},
  };
  enter(form, Ranking::kAlbums, best_album(game));
  enter(form, Ranking::kVideos, best_video(game));
  enter(form, Ranking::kStreams, best_track(game));
  form.emplace_back(common::kSecretField, common::secret_text(game.state.GameSecret));
  return {.path = common::upload_path(game.state.decade), .headers = ht(), .form = std::move(form)};
}

// A reply that is no number, or one too large for an int such as 3000000000, leaves the earlier
// rank in place. With " +12\n" the white space and the plus go, and 12 is stored.
void take_rank(LabelGame& game, std::string_view reply) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // For a reply of nothing but white space the search gives npos, which the minimum turns into the
  // full size, so the view becomes empty instead of being cut past its end.
  reply.remove_prefix(std::min(reply.find_first_not_of(kWhiteSpace), reply.size()));
  // In an empty view the search gives npos, and npos + 1 wraps to 0, which keeps the view empty.
  reply = reply.substr(0, reply.find_last_not_of(kWhiteSpace) + 1);
  // One sign at most: "+-5" is no number.
  if (reply.starts_with('+') && !reply.substr(1).starts_with('-')) reply.remove_prefix(1);
  const std::optional<std::int64_t> rank = engine::parse_integer(reply);
  if (rank && std::in_range<int>(*rank)) game.state.RankPlace = static_cast<int>(*rank);
}

std::string shown_rank(std::string_view reply) {
  // What is dropped parts the words around it, so that "1\n2" does not read as a rank that was not taken.
  return engine::first_characters(engine::trimmed(common::printable(reply, " ")), kLongestShownRank);
}

// Works in two passes: the lines are first sorted into entries, and the page is then put together
// from them, two lines for an entry.
std::string placed_entries(std::string_view reply, int first_rank) {
  struct Shown {
    std::string headline;
    std::string detail;
  };
  std::vector<Shown> entries;
  std::string notice;
  for (const std::string& piece : engine::split(reply, '\n')) {
    const std::string line = engine::first_characters(engine::trimmed(common::printable(piece)), kLongestShownLine);
    if (line.empty()) continue;
    // A headline must carry the very rank that is due. With first_rank 11 the first begins with
    // "11.  " and the second with "12.  "; a line with "13.  " right after the first becomes part
    // of its detail.
    if (line.starts_with(fmt::format("{}.  ", first_rank + static_cast<int>(entries.size())))) {
      // The page is full and the next entry begins, so the rest of the reply is left out.
      if (entries.size() == common::kEntriesOnAPage) break;
      entries.push_back({.headline = line, .detail = {}});
    } else if (entries.empty()) {
      // Kept for a reply without entries; later lines before the first entry are dropped.
      if (notice.empty()) notice = line;
    } else if (std::string& detail = entries.back().detail; engine::count_characters(detail) < kLongestShownLine) {
      // Cut after joining, so the separator counts towards the limit too. Once the detail is full,
      // the condition above skips further lines.
      detail = engine::first_characters(detail.empty() ? line : detail + std::string(kDetailSeparator) + line,
                                        kLongestShownLine);
    }
  }
  if (entries.empty()) return notice.empty() ? "No data" : notice;
  std::string page;
  // Each line is laid out by itself and would read from the right if its first letters did, its rank last.
  const auto left_to_right = [](const std::string& line) {
    // An empty detail gets no mark and stays an empty line.
    return line.empty() ? line : std::string(kLeftToRight) + line;
  };
  for (const Shown& entry : entries) {
    // The line break after the headline is written even without a detail, so that entries keep the
    // same height on the page.
    page += (page.empty() ? "" : "\n\n") + left_to_right(entry.headline) + "\n" + left_to_right(entry.detail);
  }
  return page;
}

std::string failure_text(const engine::HttpReply& reply) {
  if (!reply.file_error) return "Connection error";
  return fmt::format("The high scores file \"{}\" in the data folder cannot be used.", common::kLocalRankingsFile);
}

// Zero and negative ranks count as no rank.
std::string rank_line(const LabelGame& game) {
  return game.state.RankPlace > 0 ? "RANK: " + std::to_string(game.state.RankPlace) : "RANK: N/A";
}

}  // namespace label
