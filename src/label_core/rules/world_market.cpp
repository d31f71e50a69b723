/*
 * Fills the current month's sales lists with 31 random albums, 31 singles and a stream for each
 * single, and reads last year's two charts from text resources. The lists are appended to, while
 * the charts are replaced whole.
 */
#include "label_core/rules/world_market.h"

#include <sstream>

#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr int kRows = 31;

void add_single_with_stream(LabelGame& game) {
  engine::Random& random = game.random();
  const int views = random.below(500'000, 5'000'000);
  const PlytaSprzedaz single = competitor_single(game, views, random.between(11, 16));
  // Streams are ten to fourteen times the views, at most about 70,000,000, which fits an int. The
  // stream takes the single's name, so both lists show the same song.
  const int streams = random.below(10 * views, 14 * views);
  game.month.SinglesBoxOffice.push_back(single);
  game.month.StreamsBoxOffice.push_back(competitor_stream(single.name, streams, random.between(7, 14)));
}

// Two lines a row: the title, then the figure.
TopList read_chart(const LabelGame& game, const std::string& resource) {
  TopList chart;
  for (int row = 0; row < kRows; ++row) {
    Count figure = 0;
    if (std::istringstream digits(game.texts().line(resource, 2 * row + 1)); !(digits >> figure)) {
      throw engine::ResourceError("The text resource \"" + resource + "\" lacks a figure");
    }
    chart.push_back({.name = game.texts().line(resource, 2 * row),
                     .sold = game.numbers.money_conversion(figure, common::kShortAAbove100k)});
    game.services().device.log("ALBUM NAME: " + chart.back().name);
  }
  return chart;
}

}  // namespace

void CreateAlbumsForSold(LabelGame& game) {
  for (int row = 0; row < kRows; ++row) {
    game.month.BoxOffice.push_back(competitor_album(game, game.random().below(50'000, 130'000)));
  }
  for (int row = 0; row < kRows; ++row) add_single_with_stream(game);
}

void CreateLastYearAlbumsSold(LabelGame& game) { game.state.LastYearAlbumSold = read_chart(game, "2018AlbumsSold"); }

void CreateLastYearSinglesViews(LabelGame& game) {
  game.state.LastYearSinglesViews = read_chart(game, "2018SinglesViews");
}

}  // namespace label
