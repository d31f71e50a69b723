/*
 * Declares the planner's pages as groups of widgets that know nothing of each other. The planner
 * owns them, decides which one is shown and carries values between them, such as the budget from
 * its slider to the region page.
 */
#pragma once

#include "artists/rules/concerts.h"
#include "artists/rules/tours.h"
#include "label_core/screens/album_cover.h"

// The four pages of the tour planner.
namespace label {

struct TourAlbumStep : engine::Group {
  using Group::Group;

  // A row for one single of the album; singles_set hides the row when there is no single for it.
  struct Single : engine::Group {
    using Group::Group;

    engine::Text name{this, "name"};
    engine::Text views{this, "views"};
    engine::Image star{this, "star"};
  };

  void draw(const LabelGame& game, const Plyta& album);
  // Called by draw as its own step, because it also switches between the rows and the NoSingles
  // panel.
  void singles_set(const LabelGame& game, const Plyta& album);

  AlbumCover cover{this, "cover"};
  engine::Text artists{this, "artists"};
  engine::Image artists_background{this, "artists_background"};
  engine::Text release{this, "release"};
  engine::Image star{this, "star"};
  engine::Text live{this, "live"};
  engine::Text tracklist{this, "tracklist"};
  engine::Array<Single> singles{this, "singles", 2};
  engine::Panel NoSingles{this, "NoSingles"};
};

struct TourBudgetStep : engine::Group {
  using Group::Group;

  void draw(const LabelGame& game);

  // Holds the chosen budget itself. The planner sets it to half of the label's cash on opening and
  // reads the rounded value when the tour starts.
  engine::Slider budget{this, "budget", {kLeastTourBudget, kMostTourBudget, true}};
  engine::Text cost{this, "cost"};
  engine::Image star{this, "star"};
};

struct TourRegionStep : engine::Group {
  using Group::Group;

  // One continent's line; the mark is shown just for the selected continent.
  struct Potential : engine::Group {
    using Group::Group;

    engine::Panel mark{this, "mark"};
    engine::Text name{this, "name"};
    engine::Image star{this, "star"};
  };

  // The budget comes as an argument because its slider belongs to another page.
  void draw(const LabelGame& game, const Plyta& album, Money tour_budget);
  // Fills what depends on the selected continent. The planner calls it after draw and again
  // whenever the continent changes.
  void set_worldwideinfo(const LabelGame& game, int region);

  AlbumCover cover{this, "cover"};
  engine::Image star{this, "star"};
  engine::Text release{this, "release"};
  engine::Text videos{this, "videos"};
  engine::Text budget{this, "budget"};
  engine::Text continent{this, "continent"};
  engine::Image branch{this, "branch"};
  engine::Array<Potential> potentials{this, "potentials", kRegionCount};
};

struct TourConcertStep : engine::Group {
  using Group::Group;

  void draw(const LabelGame& game, const Plyta& album, int region);

  engine::Image background{this, "background"};
  engine::Text name{this, "name"};
  engine::Text organizer{this, "organizer"};
  // One line per concert, in the order of the game's own list.
  engine::Array<engine::Text> Concert{this, "Concert", kConcertCount};
};

}  // namespace label
