#pragma once

#include <string>

#include "engine/links.h"
#include "label_core/records/basics.h"
#include "label_core/records/cover_look.h"

namespace label {

// A music video; see new_video().
struct Video {
  TrackPtr track;  // unset in a placeholder
  int budgetlevel = 0;
  int progress = 0;  // finished at 4
  int star = 0;      // rating out of 100
  int release_date = 0;
  int s1 = 0;  // the kinds of the two director skills it asks for
  int s2 = 0;
  int id = 0;  // renumbered by the video list, so no identity
  Count views = 0;
  Count allviews = 0;  // view potential
  Money cash = 0;
  int toend = 30;     // months of views left
  int plytatype = 0;  // the album's genre
  int t1 = 0;
  int t2 = 0;
  int t3 = 0;
  int plytaid = 0;  // the album's id
  Count LastRoundViews = 0;
  int LastRoundPosition = 0;  // -1 none
  Count ViewsInThisYear = 0;
  int background = 0;
  int font1 = 0;
  int font2 = 0;
  int ColorBackground = 0;
  int ColorFont1 = 0;
  int ColorFont2 = 0;
  bool OnPromote = false;

  [[nodiscard]] std::string FontArtistName() const { return cover_font(font1); }
  [[nodiscard]] std::string FontTitle() const { return cover_font(font2); }
  [[nodiscard]] engine::Color getcolorBackground() const { return cover_tint(ColorBackground); }

  template <class A>
  void serialize(A& a) {
    a(engine::unless_placeholder(track), budgetlevel, progress, star, release_date, s1, s2, id, views, allviews, cash,
      toend, plytatype, t1, t2, t3, plytaid, LastRoundViews, LastRoundPosition, ViewsInThisYear, background, font1,
      font2, ColorBackground, ColorFont1, ColorFont2, OnPromote);
  }
};

// Every game has these video types, which the rules and screens reach by position.
inline constexpr int kVideoTypeCount = 5;

struct VideoType {
  std::string name;
  std::string desc;
  std::string logo;
  int progress = 0;
  int star = 1;

  template <class A>
  void serialize(A& a) {
    a(name, desc, logo, progress, star);
  }
};

}  // namespace label
