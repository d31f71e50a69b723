#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <stdexcept>

#include "common/score_protocol.h"
#include "engine/platform.h"
#include "scores/service.h"

// A board of many games, as the tests and the benchmark fill the rankings. Game N's secret is N itself; each game
// enters its label and an album, and three in five a video too: about 2.6 entries a game, as boards hold.
namespace fakes {

inline engine::HttpRequest::Fields board_upload(int game, std::int64_t score) {
  const std::string id = std::to_string(game);
  const std::string name = fmt::format("Label {}", game);
  const std::int64_t sold = score % 100'000;
  engine::HttpRequest::Fields form{
      {"aa", id},
      {"aa2", id},
      {"aa3", id},
      {"aa7", id},
      {"bb", name},
      {"cc", std::to_string(score)},
      {"dd", "ALB: 3|VID: 2"},
      {"ff", common::check_text(game, name, score)},
      {"bb2", fmt::format("Artist {0} / Album {0}\n Sold: {1}\n Label: {2}", game, sold, name)},
      {"cc2", std::to_string(sold)}};
  if (game % 5 < 3) {
    const std::int64_t views = score % 7919;
    form.emplace_back("bb3", fmt::format("Artist {}: Track\nLabel: {}\nVIEWS: {}", game, name, views));
    form.emplace_back("cc3", std::to_string(views));
  } else {
    form.emplace_back("aa3", std::to_string(common::kNoEntry));
  }
  form.emplace_back("aa7", std::to_string(common::kNoEntry));
  form.emplace_back(common::kSecretField, fmt::format("{:032x}", game));
  return form;
}

// Game N's first score.
inline std::int64_t board_score(int game) { return game * 7'919LL % 10'000'000; }

// Uploads games 1 to `games` into the rankings of `file`, many at once.
inline void fill_board(const std::filesystem::path& file, int games) {
  scores::Service service(file);
  constexpr int kAtOnce = 20'000;
  std::atomic<bool> refused = false;
  for (int first = 1; first <= games; first += kAtOnce) {
    const int last = std::min(first + kAtOnce - 1, games);
    std::atomic<int> left = last - first + 1;
    std::promise<void> promise;
    std::future<void> written = promise.get_future();
    for (int game = first; game <= last; ++game) {
      service.answer("POST", common::upload_path(0), board_upload(game, board_score(game)), {},
                     [&](const scores::Answer& answer) {
                       if (answer.status != 200) refused = true;
                       if (--left == 0) promise.set_value();
                     });
    }
    written.wait();
  }
  if (refused) throw std::runtime_error("the rankings refused a game of the board");
}

}  // namespace fakes
