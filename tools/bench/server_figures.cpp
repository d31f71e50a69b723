#include "bench/figures.h"
#include "fakes/fake_platform.h"
#include "label_core/rules/new_game.h"
#include "label_core/rules/score_requests.h"
#include "scores/service.h"

namespace bench {
namespace {

using benchmark::State;
using common::Ranking;

constexpr int kLabels = 100'000;
constexpr double kLimitMilliseconds = 10;

void fill(const std::filesystem::path& file) {
  scores::Store store(file);
  for (int score = 1; score <= kLabels; ++score) {
    store.replace(0, score, {{Ranking::kLabels, score, "Label " + std::to_string(score), "ALB: 0"}});
  }
}

void repeat_request(State& state, const char* method, const engine::HttpRequest& request) {
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.db";
  fill(file);
  scores::Service service(file);
  const engine::HttpRequest::Fields form = request.form.value_or(engine::HttpRequest::Fields());
  for ([[maybe_unused]] auto _ : state) {
    if (service.answer(method, request.path, form).status != 200)
      throw std::runtime_error("the server refused " + request.path);
  }
}

void read_last_page(State& state) {
  repeat_request(state, "GET", label::ranking_request(0, Ranking::kLabels, common::pages_of(Ranking::kLabels)));
}

// A new label ranks last, which takes longest to count.
void upload(State& state) {
  fakes::FakePlatform platform;
  label::LabelGame game(platform.services);
  label::start_new_game(game);
  repeat_request(state, "POST", label::upload_request(game));
}

}  // namespace

Figures server_figures() {
  return {{"server: a page among 100,000 labels", kLimitMilliseconds, read_last_page},
          {"server: an upload among 100,000 labels", kLimitMilliseconds, upload}};
}

}  // namespace bench
