/*
 * Fills the pages of the tour planner from the game, the chosen album and the values that the
 * planner passes in. Each draw overwrites the widgets of its own page; the budget slider is the
 * one place here where a choice is kept. The region page is filled in two parts, so that a change
 * of continent need not redraw the album.
 */
#include "artists/screens/tour_steps.h"

#include "artists/screens/concert_lines.h"
#include "label_core/records/table.h"

namespace label {
namespace {

constexpr engine::Color kFestival{255, 124, 0};
// Takes the place of quality / 10 while an album has no release date, so the page does not give
// its quality away.
constexpr int kUnratedStar = 12;

// The round of the release, the same on every page and on the album's own screen.
std::string release_line(const LabelGame& game, const Plyta& album) {
  // A release_date of 0 stands for an album that is not out yet.
  return album.release_date == 0 ? "Release date: TBA" : "Release date: Round " + tour_amount(game, album.release_date);
}

}  // namespace

void TourAlbumStep::draw(const LabelGame& game, const Plyta& album) {
  cover.draw(album, game.label());
  artists.set(album.wykonawca->name + " / " + album.producent->name);
  artists_background.set("Kolory2/", game.label().kolor);
  release.set(release_line(game, album));
  // Integer division drops the last digit: a quality of 87 shows picture 8.
  star.set("star/", album.release_date == 0 ? kUnratedStar : album.quality / 10);
  live.set("Live potential: " + std::to_string(album.LiveQuality));
  singles_set(game, album);
  tracklist.set(tracklist_text(album));
}

void TourAlbumStep::singles_set(const LabelGame& game, const Plyta& album) {
  NoSingles.set_shown(album.singles.empty());
  // The rows and the singles are walked side by side. With one single, the first row is filled and
  // the second hidden; singles beyond the number of rows are not shown.
  auto video = album.singles.begin();
  for (Single& row : singles) {
    row.set_shown(video != album.singles.end());
    // Must come before the lines below, since a hidden row means that the iterator is at the end
    // and cannot be dereferenced.
    if (!row.shown()) continue;
    row.name.set((*video)->track->name);
    row.views.set(tour_amount(game, (*video)->views));
    row.star.set("star/", (*video)->star / 10);
    ++video;
  }
}

void TourBudgetStep::draw(const LabelGame& game) {
  cost.set(tour_amount(game, budget.rounded()));
  // The same budget can rate differently as the label grows, because its level counts too.
  star.set("star/", tour_budget_stars(budget.rounded(), game.label().level));
}

void TourRegionStep::draw(const LabelGame& game, const Plyta& album, Money tour_budget) {
  cover.draw(album, game.label());
  star.set("star/", album.quality / 10);
  release.set(release_line(game, album));
  videos.set("Video clips: " + tour_amount(game, album.video));
  budget.set(tour_amount(game, tour_budget));
  for (int region = 0; region < kRegionCount; ++region) {
    potentials[region].name.set(region_name(region));
    potentials[region].star.set("star/", entry_or(live_potentials(album), region) / 10);
  }
}

void TourRegionStep::set_worldwideinfo(const LabelGame& game, int region) {
  continent.set(region_name(region));
  branch.set("star/", branch_star(game, region));
  // Runs over the whole row of marks, so the mark of the continent chosen before is taken away in
  // the same pass.
  for (int each = 0; each < kRegionCount; ++each) potentials[each].mark.set_shown(each == region);
}

void TourConcertStep::draw(const LabelGame& game, const Plyta& album, int region) {
  engine::Color tint = album.getcolor();
  // The tint is a local copy, so changing its alpha leaves the album's own colour alone.
  tint.alpha = 75;
  background.set("covers/background/", album.background);
  background.set_color(tint);
  name.set(tour_name(album));
  organizer.set(game.label().name + " " + region_name(region));

  int index = 0;
  for (const Tour& concert : game.state.Tours) {
    engine::Text& line = Concert[index++];
    // A festival is listed under its own name and round, while an ordinary concert gets the same
    // line as on the progress panel.
    line.set(concert.festival ? concert.name + concert_round(concert) : concert_line(game, concert));
    line.set_color(concert.festival ? kFestival : engine::kWhite);
  }
}

}  // namespace label
