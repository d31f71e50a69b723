#pragma once

#include <string>
#include <string_view>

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

  Answer answer(std::string_view method, std::string_view path, const engine::HttpRequest::Fields& form);

 private:
  std::string page(int campaign, common::Ranking ranking, int page);

  Store store_;
};

// The fields of a url-encoded body, in order.
engine::HttpRequest::Fields parse_form(std::string_view body);

}  // namespace scores
