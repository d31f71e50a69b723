/*
 * Fills the summary of last year when the open_year_summary signal fires, then shows it. The
 * rating, the album and the plain figures are written by three independent steps, each reading
 * from game_.
 */
#include "label_main/screens/year_summary.h"

#include <fmt/core.h>

#include "label_main/rules/taxes.h"
#include "label_main/rules/year_summary.h"

namespace label {
namespace {

constexpr engine::Color kGain{255, 242, 0};
constexpr engine::Color kLoss{242, 0, 0};

}  // namespace

YearSummary::YearSummary(LabelGame& game, MainPanels& panels) : Controller("YearSummary"), game_(game) {
  panels.open_year_summary.connect([this] { summary_last_year_on(); });
  bind("summary_panel_off", [this] { panel_summary.hide(); });
}

void YearSummary::summary_last_year_on() {
  show_rating();
  show_album();
  show_figures();
  panel_summary.show();
}

void YearSummary::show_rating() {
  const YearRating rating = rate_last_year(game_);
  const bool gain = rating.bonus > 0;
  Summary_rating.set(rating.letter);
  Summary_bonus_image.set(rating.sprite);
  // A bonus of 15 gives "SALE + 15% IN NEXT YEAR". For -10 the number brings its own sign, "SALE
  // -10% IN NEXT YEAR", and 0 is coloured as a loss.
  Summary_bonus.set(fmt::format("{}{}% IN NEXT YEAR", gain ? "SALE + " : "SALE ", rating.bonus));
  Summary_bonus.set_color(gain ? kGain : kLoss);
}

void YearSummary::show_album() {
  const PlytaPtr album = album_of_last_year(game_);
  summary_plyta_empty.set_shown(album == nullptr);
  Summary_Album_star.set_shown(album != nullptr);
  // A year without an album leaves the placeholder on show, and the lines below, which read the
  // album, must not run.
  if (!album) return;
  cover.draw(*album, game_.label());
  cover.cover_genre.set("MusicGenre/", album->wykonawca->typ);
  Summary_Album_star.set("star/", album->quality / 10);
  Summary_Album_totalsales.set(month_amount(game_, album->sprzedanych));
}

void YearSummary::show_figures() {
  const LastYear& year = game_.state.lastyear2;
  Summary_AlbumReleased.set("ALBUMS RELEASED: " + month_amount(game_, year.albums_released));
  Summary_sales.set("TOTAL SALES: " + month_amount(game_, year.ToltalSales));
  Summary_income.set("INCOME: " + month_amount(game_, year.Income) + " $");
  Summary_tax.set("TAX: " + month_amount(game_, year.Tax) + " $");
}

}  // namespace label
