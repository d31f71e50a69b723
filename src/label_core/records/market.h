#pragma once

#include <cstdint>
#include <string>

#include "engine/links.h"
#include "label_core/records/basics.h"
#include "label_core/records/cover_look.h"

namespace label {

// One row of a top list.
struct AlbumSold {
  std::string name;
  std::string sold;   // the figure, already formatted
  bool MyCD = false;  // the label's own
  bool New = false;

  template <class A>
  void serialize(A& a) {
    a(name, sold, MyCD, New);
  }
};

// An entry of the simulated market: an album, a single or a streamed track, a competitor's or the label's own.
struct PlytaSprzedaz {
  PlytaSprzedaz() = default;
  PlytaSprzedaz(std::string Nname, Count NLastRoundSold);

  std::string name;  // "performer: title"
  Count LastRoundSold = 0;
  Count AllSold = 0;     // since the year turned
  int ToEnd = 0;         // months of activity left; keeps falling below zero
  int SellperRound = 0;  // a competitor's base monthly figure
  bool MyCD = false;     // the label's own
  PlytaPtr plyta;
  VideoPtr video;
  std::uint64_t AllStreams = 0;  // since the year turned

  // One month of a competitor's album, single or stream. The label's own entries stay as they are.
  void NewRoundAction(engine::Random& random);
  void SinglesNewRoundAction(engine::Random& random);
  void StreamsNewRoundAction(engine::Random& random);

  template <class A>
  void serialize(A& a) {
    a(name, LastRoundSold, AllSold, ToEnd, SellperRound, MyCD, engine::optional_link(plyta),
      engine::optional_link(video), AllStreams);
  }
};

// A nominee of the album awards. A competitor's album has no record behind it, so the nominee has a look of its own.
struct PlytaCreateAward {
  PlytaCreateAward() = default;
  PlytaCreateAward(engine::Random& random, std::string Nname, Count Nsold);

  std::string name;  // "performer: title"
  int background = 0;
  int quality = 0;
  Count sold = 0;
  int font = 0;
  int NameColor = 0;
  int Name2Color = 0;
  int color = 0;
  bool MyCD = false;
  int font2 = 0;
  PlytaPtr plyta;  // unset for a competitor

  void RandomLosuj(engine::Random& random);
  static std::string FontName(int fonta);
  [[nodiscard]] engine::Color TakeColor() const { return cover_title_color(NameColor); }
  [[nodiscard]] engine::Color TakeColor2() const { return cover_artist_color(Name2Color); }
  [[nodiscard]] engine::Color getcolor() const { return cover_tint(color); }

  template <class A>
  void serialize(A& a) {
    a(name, background, quality, sold, font, NameColor, Name2Color, color, MyCD, font2, engine::optional_link(plyta));
  }
};

}  // namespace label
