#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/links.h"
#include "label_core/records/basics.h"
#include "label_core/records/cover_look.h"

namespace label {

// One track of an album, and the unit of the streaming platform.
struct Track {
  Track() = default;
  Track(int n_number, std::string n_name, int n_quality, int n_type, std::string artist);

  std::string name;
  int number = 0;
  std::string Artist_name;
  int type = 0;  // position of its video type in VideoTypesList
  int quality = 0;
  bool use = false;  // has a music video
  int featuring_number = 0;
  bool guest = false;
  std::uint64_t Streams = 0;
  Count StreamPotential = 0;
  int StreamTime = 0;  // months of streaming left
  std::uint64_t LastStreams = 0;
  std::uint64_t CurrentYearStreams2 = 0;

  template <class A>
  void serialize(A& a) {
    a(name, number, Artist_name, type, quality, use, featuring_number, guest, Streams, StreamPotential, StreamTime,
      LastStreams, CurrentYearStreams2);
  }
};

// The tiers of an album's pre-order.
inline constexpr int kPreorderTierCount = 3;

// An album. The default value is the placeholder: no id, no performer. new_album() makes a real one.
struct Plyta {
  bool awarduse = false;
  bool popularitymessage = false;
  bool popularitymessage2 = false;
  int stan_procent = 0;  // production progress in percent
  int patronat = 0;      // sponsor, -1 none
  int id = 0;
  std::string name;
  int typ = 0;                       // MusicGenre
  Count sprzedanych = 0;             // copies sold
  Count sprzedanych_poprzednio = 0;  // copies sold last month
  Count SoldInThisYear = 0;
  int quality = 0;
  ArtistPtr wykonawca;  // performer
  ArtistPtr producent;  // producer
  int background = 0;
  int add_to_quality = 0;
  bool selected = false;
  int wym1 = 0;  // requirements: the studio software, then the three devices
  int wym2 = 0;
  int wym3 = 0;
  int wym4 = 0;
  int re1 = 0;   // the sound engineer's required genre
  int re2 = 0;   // and speciality
  int stan = 0;  // stage
  int studio = 0;
  StudioPtr st;
  int marketing = 0;
  int TO_END_SALE = 0;      // months of sales left
  Count Do_sprzedania = 0;  // copies still to sell
  bool first_week = true;   // the first month of sales is still to come
  bool gold_cd = false;
  bool diamond_cd = false;
  bool platinum_cd = false;
  Money dochod = 0;           // income
  Money marketing_koszt = 0;  // marketing spending
  int release_date = 0;       // 0 while in production
  int video = 0;              // music videos begun, at most 2
  std::vector<TrackPtr> tracklist;
  int t1 = 0;  // live rating in America
  int t2 = 0;  // in Europe
  int t3 = 0;  // in Asia
  int popularity = 0;
  std::string label;
  bool award1 = false;  // submitted to each of the four ceremonies
  bool award2 = false;
  bool award3 = false;
  bool award4 = false;
  int featuring = 0;
  Money othercost = 0;
  int temp1 = 0;  // live rating in Africa
  int temp2 = 0;  // in Australia
  bool temp1bool = false;
  bool temp2bool = false;
  std::string awards_list;
  int color = 0;
  int GuestRating = 0;
  int ExectiveDirectorSkill = 0;
  int PreorderSelect = 0;  // pre-order tier, 1 to kPreorderTierCount; -1 none
  Count PreorderSold = 0;
  int PreorderCount = 0;
  std::vector<VideoPtr> singles;
  int font = 0;        // of the artist's name
  int font2 = 0;       // of the title
  int font3 = 0;       // of the label's name
  int NameColor = 0;   // of the title
  int Name2Color = 0;  // of the artist's name
  int RecordQuality = 0;
  int VideoQuality = 0;
  int LiveQuality = 0;
  int LastRoundPosition = 0;    // -1 none
  std::string SprzedanychText;  // sales caption of the album lists
  bool OnPromote = false;
  bool OnStream = false;

  // Draws the cover's fonts and colours.
  void RandomLosuj(engine::Random& random);
  static std::string FontName(int fonta) { return cover_font(fonta); }
  [[nodiscard]] engine::Color TakeColor() const { return cover_title_color(NameColor); }
  [[nodiscard]] engine::Color TakeColor2() const { return cover_artist_color(Name2Color); }
  [[nodiscard]] engine::Color getcolor() const { return cover_tint(color); }

  template <class A>
  void serialize(A& a) {
    a(awarduse, popularitymessage, popularitymessage2, stan_procent, patronat, id, name, typ, sprzedanych,
      sprzedanych_poprzednio, SoldInThisYear, quality, engine::unless_placeholder(wykonawca),
      engine::unless_placeholder(producent), background, add_to_quality, selected);
    a(wym1, wym2, wym3, wym4, re1, re2, stan, studio, engine::unless_placeholder(st), marketing, TO_END_SALE,
      Do_sprzedania, first_week, gold_cd, diamond_cd, platinum_cd, dochod, marketing_koszt, release_date, video,
      tracklist, t1, t2, t3, popularity, label);
    a(award1, award2, award3, award4, featuring, othercost, temp1, temp2, temp1bool, temp2bool, awards_list, color,
      GuestRating, ExectiveDirectorSkill, PreorderSelect, PreorderSold, PreorderCount, singles);
    a(font, font2, font3, NameColor, Name2Color, RecordQuality, VideoQuality, LiveQuality, LastRoundPosition,
      SprzedanychText, OnPromote, OnStream);
  }
};

PlytaPtr placeholder_album();
// One numbered line a track.
std::string tracklist_text(const Plyta& album);

// The summary of one year.
struct LastYear {
  int id = 0;
  int albums_released = 0;
  Count ToltalSales = 0;
  Money Income = 0;
  Money Tax = 0;
  Money bonus = 0;
  Count album_sales = 0;
  std::string rating;
  PlytaPtr plyta = placeholder_album();

  [[nodiscard]] LastYear ShallowCopy() const { return *this; }

  template <class A>
  void serialize(A& a) {
    a(id, albums_released, ToltalSales, Income, Tax, bonus, album_sales, rating, engine::may_be_placeholder(plyta));
  }
};

// The label's own streaming platform.
struct Spotify {
  float streams = 0;
  Count LastRoundStream = 0;
  std::uint64_t LastRoundStream2 = 0;
  float listeners = 0;
  Count LastRoundListeners = 0;
  Count followers = 0;
  Count LastRoundFollowers = 0;
  int Level = 1;
  Money Budget = 0;
  Money Earnings = 0;
  Money LastRoundEarnings = 0;
  int PaymentDate = -1;  // month of the next payout, -1 none

  template <class A>
  void serialize(A& a) {
    a(streams, LastRoundStream, LastRoundStream2, listeners, LastRoundListeners, followers, LastRoundFollowers, Level,
      Budget, Earnings, LastRoundEarnings, PaymentDate);
  }
};

// A sponsor of albums.
struct Patronage {
  std::string name;
  int id = 0;
  int logo = 0;
  int spec = 0;
  int star = 0;  // half the sales bonus in percent

  template <class A>
  void serialize(A& a) {
    a(name, id, logo, spec, star);
  }
};

}  // namespace label
