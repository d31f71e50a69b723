#pragma once

#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "scores/store.h"

namespace scores {

inline constexpr std::size_t kLargestBody = 16 * 1024;

struct Answer {
  int status;  // as in HTTP
  std::string text;
};

// How many games one address may newly enter in an hour, unless the server is told otherwise: far more than the
// players behind one address start.
inline constexpr int kNewGamesPerHour = 100;

// Bounds the games that each address newly enters: an address may enter `per_hour` of them at once, and one more
// each time an hour's share has passed since. Any thread may call it.
class NewGames {
 public:
  using Clock = std::chrono::steady_clock;

  explicit NewGames(int per_hour) : per_hour_(per_hour) {}

  // Whether `address` may enter a new game at `now`, which then counts.
  bool take(std::string_view address, Clock::time_point now);

 private:
  struct Left {
    double games;
    Clock::time_point when;
  };

  int per_hour_;
  std::mutex mutex_;
  std::unordered_map<std::string, Left> by_address_;
  Clock::time_point pruned_{};
};

// Answers the game's requests, for the server and for the game's own local rankings. Any thread may call it.
class Service {
 public:
  // With `new_games_per_hour`, each address that asks enters at most so many new games an hour; 0 sets no bound.
  // Throws StoreError.
  explicit Service(const std::filesystem::path& file, int new_games_per_hour = 0)
      : store_(file), new_games_(new_games_per_hour > 0 ? std::make_unique<NewGames>(new_games_per_hour) : nullptr) {}

  using Answered = std::function<void(Answer)>;
  // `from` is the address of the client that asks, if it is one. Calls `answered` once: at once, or for an upload on
  // a thread of the store's once it is written. It must not throw.
  void answer(std::string_view method, std::string_view path, const engine::HttpRequest::Fields& form,
              std::string_view from, Answered answered);
  // The same, waiting for the answer.
  Answer answer(std::string_view method, std::string_view path, const engine::HttpRequest::Fields& form,
                std::string_view from = {});
  // Refuses uploads from now on; those that wait are still written.
  void stop_uploads() { store_.stop_writing(); }

 private:
  std::optional<Answer> answer_or_hand_over(std::string_view method, std::string_view path,
                                            const engine::HttpRequest::Fields& form, std::string_view from,
                                            Answered& answered);
  std::string page(int campaign, common::Ranking ranking, int page);

  Store store_;
  std::unique_ptr<NewGames> new_games_;
};

// The client behind an address, as every bound of one client counts it: an IPv4 address as it stands, and so an IPv6
// one that is mapped from it, and any other IPv6 address by its first 64 bits, since one host is commonly given all the
// addresses of such a prefix. Empty for an address of another family.
std::string client_group(const sockaddr& address);

// Whether the text is a token in HTTP, as a header's name or a media type must be.
bool is_token(std::string_view text);

// The fields of a url-encoded body, in order.
engine::HttpRequest::Fields parse_form(std::string_view body);

// A Content-Type as HTTP writes it. The type, subtype and parameter names are lower-cased, since they are
// case-insensitive; the parameters' values are kept as they stand, unquoted.
struct MediaType {
  std::string type;
  std::string subtype;
  std::vector<std::pair<std::string, std::string>> parameters;
};
std::optional<MediaType> parse_media_type(std::string_view text);

// Why a form with these Content-Type headers is refused, if it is: the server reads url-encoded forms only, and a
// form that gives no type as one.
std::optional<Answer> refused_form_type(const std::vector<std::string_view>& content_types);

}  // namespace scores
