#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// Answers the game's requests, for the server and for the game's own local rankings. Any thread may call it.
class Service {
 public:
  // Throws StoreError.
  explicit Service(const std::filesystem::path& file) : store_(file) {}

  using Answered = std::function<void(Answer)>;
  // Calls `answered` once: at once, or for an upload on a thread of the store's once it is written. It must not
  // throw.
  void answer(std::string_view method, std::string_view path, const engine::HttpRequest::Fields& form,
              Answered answered);
  // The same, waiting for the answer.
  Answer answer(std::string_view method, std::string_view path, const engine::HttpRequest::Fields& form);
  // Refuses uploads from now on; those that wait are still written.
  void stop_uploads() { store_.stop_writing(); }

 private:
  std::optional<Answer> answer_or_hand_over(std::string_view method, std::string_view path,
                                            const engine::HttpRequest::Fields& form, Answered& answered);
  std::string page(int campaign, common::Ranking ranking, int page);

  Store store_;
};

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
