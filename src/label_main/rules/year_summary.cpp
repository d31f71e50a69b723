#include "label_main/rules/year_summary.h"

#include <array>

#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr std::string_view kThumbDown = "technology/thDOWN";
constexpr std::string_view kThumbUp = "technology/thUP";

struct Grade {
  Count copies;      // for each point of the expectation
  bool must_exceed;  // otherwise reaching it is enough
  YearRating rating;
};

constexpr YearRating kFailed{"F", kThumbDown, -8};
constexpr std::array kGrades{
    Grade{500, false, {"D+", kThumbDown, -6}},  Grade{1'000, false, {"D", kThumbDown, -6}},
    Grade{2'000, false, {"C", kThumbDown, -6}}, Grade{3'500, true, {"C+", "technology/in-progress", 1}},
    Grade{7'000, true, {"B-", kThumbUp, 2}},    Grade{11'000, true, {"B", kThumbUp, 2}},
    Grade{15'000, true, {"B+", kThumbUp, 4}},   Grade{25'000, true, {"A+", kThumbUp, 8}},
};

// An established label loses the top grade when it sold less than the year before.
constexpr YearRating kTopButFalling{"A", kThumbUp, 5};
constexpr int kEstablishedFromMonth = 51;

void choose_summary_album(LabelGame& game) {
  const auto& albums = game.state.PLYTY_MOJE_WYDANE;
  if (game.label().sprzedanych <= 0 || albums.empty()) return;
  game.state.lastyear2.plyta = albums.nth(albums.size() >= 2 ? 1 : 0);
}

YearRating rating_of_last_year(const QV_GameManager& state) {
  const Count expectation = state.tura / 36 + 2 * state.wytwornia.level;
  const Count sales = state.lastyear2.ToltalSales;

  YearRating rating = kFailed;
  for (const Grade& grade : kGrades) {
    if (sales >= grade.copies * expectation + (grade.must_exceed ? 1 : 0)) rating = grade.rating;
  }
  const bool falling = state.tura >= kEstablishedFromMonth && sales < state.lastyear3.ToltalSales;
  return falling && rating.letter == kGrades.back().rating.letter ? kTopButFalling : rating;
}

}  // namespace

void summary_last_year(LabelGame& game) {
  choose_summary_album(game);
  game.state.lastyear3 = game.state.lastyear2;
  game.state.lastyear2 = game.state.lastyear;
  game.state.lastyear = new_summary(game);
  choose_summary_album(game);
}

YearRating rate_last_year(LabelGame& game) {
  const YearRating rating = rating_of_last_year(game.state);
  game.state.lastyear2.rating = rating.letter;
  game.state.lastyear2.bonus = rating.bonus;
  return rating;
}

PlytaPtr album_of_last_year(const LabelGame& game) {
  const LastYear& year = game.state.lastyear2;
  // A first album released in the tax month has sold nothing yet, so the summary still holds the placeholder.
  return year.albums_released != 0 && year.plyta->wykonawca ? year.plyta : nullptr;
}

}  // namespace label
