/*
 * Holds, as compile-time data, the condition for each achievement in three campaigns. A row pairs
 * a Test, which says what is measured, with the genre or video type, the figure to exceed and the
 * number of albums it needs. Small helpers build the common rows, and kConditionsByCampaign
 * gathers the tables. Rows are tied to the achievements' names by position alone, so a row can't
 * be moved, inserted or removed without the same change to the names.
 */
#pragma once

#include <array>

#include "progression/rules/achievements.h"

// What wins each achievement. Row i belongs to line i of the campaign's list of names.
namespace label::achievement {

// The kind of test also decides which fields of Condition carry meaning: kCash needs only `above`,
// kTopAlbum only `of`, and kHitAlbums uses all three.
enum class Test {
  kNone,  // won directly
  // Of the label's standing.
  kCopiesSold,
  kPlatinum,
  kReputation,
  kCash,
  kMarketing,
  kNegotiation,
  kProduction,
  kSkillTotal,
  kStudioGenre,
  kVideoTypeStars,
  kPlatformFollowers,
  kHitAlbums,
  // Of last month's charts. Winning uses the result up, except for the last.
  kTopAlbum,
  kTopVideo,  // `of` counts the video types from 1
  kStreamNearTop,
  kTopStream,
  kTopStreamKept,
  // Of a release.
  kAlbumQuality,
  kFirstVideo,
  kVideoOfGenre,
  kVideoOfType,
};

// The defaults let a row name just the fields it needs. The order of the fields matters, because
// the rows and helpers fill them by position.
struct Condition {
  Test test = Test::kNone;
  int of = 0;       // a genre or a video type
  // The limit itself is not enough: 9 platinum records fall short and 10 win.
  Count above = 0;  // the figure to exceed
  // Set only by hits(); the other rows leave it at 0.
  int albums = 0;   // how many must exceed it
};
using Conditions = std::array<Condition, kAchievementCount>;

// For tests of a single figure with no genre or type, so `of` is 0 as a mere filler.
constexpr Condition over(Test test, Count figure) { return {test, 0, figure}; }
constexpr Condition sold_over(Count copies) { return over(Test::kCopiesSold, copies); }
constexpr Condition album_over(MusicGenre genre, int quality) { return {Test::kAlbumQuality, genre, quality}; }
constexpr Condition video_over(MusicGenre genre, int rating) { return {Test::kVideoOfGenre, genre, rating}; }
// The arguments come in reading order, not in field order: hits(5, kRap, 500'000) asks for five
// rap albums with more than 500,000 copies each.
constexpr Condition hits(int albums, MusicGenre genre, Count copies) {
  return {Test::kHitAlbums, genre, copies, albums};
}

// Video types are counted in two ways here: rows 17 to 21 use 0 to 4 for kVideoOfType, but rows 25
// to 29 use 1 to 5 for kTopVideo. Too few rows would still compile, the rest becoming kNone, while
// too many would not.
inline constexpr Conditions kBaseConditions{{
    {Test::kNone},  // 0
    sold_over(50'000),
    sold_over(100'000),
    sold_over(1'000'000),
    {Test::kFirstVideo},
    album_over(kRap, 40),  // 5
    album_over(kPop, 40),
    album_over(kRock, 40),
    album_over(kElectronic, 60),
    album_over(kReggae, 60),
    album_over(kMetal, 60),  // 10
    video_over(kRap, 50),
    video_over(kPop, 50),
    video_over(kRock, 50),
    video_over(kElectronic, 50),
    video_over(kReggae, 60),  // 15
    video_over(kMetal, 60),
    {Test::kVideoOfType, 0, 75},
    {Test::kVideoOfType, 1, 75},
    {Test::kVideoOfType, 2, 75},
    {Test::kVideoOfType, 3, 75},  // 20
    {Test::kVideoOfType, 4, 75},
    {Test::kTopAlbum, kRap},
    {Test::kTopAlbum, kPop},
    {Test::kTopAlbum, kRock},
    {Test::kTopVideo, 1},  // 25
    {Test::kTopVideo, 2},
    {Test::kTopVideo, 3},
    {Test::kTopVideo, 4},
    {Test::kTopVideo, 5},
    {Test::kStreamNearTop},  // 30
    {Test::kTopStream},
    over(Test::kPlatinum, 9),
    over(Test::kSkillTotal, 59),
    album_over(kRap, 90),
    album_over(kPop, 90),  // 35
    album_over(kRock, 90),
    album_over(kElectronic, 90),
    album_over(kReggae, 90),
    album_over(kMetal, 90),
}};

// The genres don't keep one order: the studio rows 7 to 12 put electronic second, while the album
// rows 13 to 18 put pop there. Each follows its own line of names, so they shouldn't be sorted
// alike.
inline constexpr Conditions kConditions2000s{{
    sold_over(100'000),  // 0
    sold_over(1'000'000),
    sold_over(2'000'000),
    sold_over(5'000'000),
    over(Test::kMarketing, 19),
    over(Test::kNegotiation, 19),  // 5
    over(Test::kProduction, 19),
    {Test::kStudioGenre, kRap, 9},
    {Test::kStudioGenre, kElectronic, 9},
    {Test::kStudioGenre, kPop, 9},
    {Test::kStudioGenre, kReggae, 9},  // 10
    {Test::kStudioGenre, kRock, 9},
    {Test::kStudioGenre, kMetal, 9},
    hits(1, kRap, 250'000),
    hits(1, kPop, 250'000),
    hits(1, kRock, 250'000),  // 15
    hits(1, kElectronic, 250'000),
    hits(1, kReggae, 250'000),
    hits(1, kMetal, 250'000),
    {Test::kVideoTypeStars, 0, 9},
    {Test::kVideoTypeStars, 1, 9},  // 20
    {Test::kVideoTypeStars, 2, 9},
    {Test::kVideoTypeStars, 3, 9},
    {Test::kVideoTypeStars, 4, 9},
    {Test::kTopAlbum, kRap},
    {Test::kTopAlbum, kPop},  // 25
    {Test::kTopAlbum, kRock},
    sold_over(10'000'000),
    sold_over(20'000'000),
    video_over(kRap, 85),
    video_over(kPop, 85),  // 30
    video_over(kRock, 85),
    {Test::kTopStream},
    over(Test::kPlatformFollowers, 500'000'000),
    hits(1, kRap, 3'000'000),
    hits(1, kPop, 3'000'000),  // 35
    hits(1, kRock, 3'000'000),
    hits(1, kElectronic, 3'000'000),
    hits(1, kReggae, 3'000'000),
    hits(1, kMetal, 3'000'000),
}};

// Album sales rise in stages: one album over 250,000, five over 500,000, five over 1,000,000, then
// fifteen over 2,000,000. Row 20 takes kTopStreamKept, so winning it leaves the chart result in
// place, unlike kTopStream in the other two tables.
inline constexpr Conditions kConditions1990s{{
    hits(1, kRap, 250'000),  // 0
    hits(1, kPop, 250'000),
    hits(1, kRock, 250'000),
    hits(1, kElectronic, 250'000),
    hits(1, kReggae, 250'000),
    hits(1, kMetal, 250'000),  // 5
    hits(5, kRap, 500'000),
    hits(5, kPop, 500'000),
    hits(5, kRock, 500'000),
    hits(5, kElectronic, 500'000),
    hits(5, kReggae, 500'000),  // 10
    hits(5, kMetal, 500'000),
    over(Test::kReputation, 74),
    sold_over(5'000'000),
    sold_over(10'000'000),
    sold_over(25'000'000),  // 15
    {Test::kTopAlbum, kRap},
    {Test::kTopAlbum, kPop},
    {Test::kTopAlbum, kRock},
    {Test::kTopAlbum, kMetal},
    {Test::kTopStreamKept},  // 20
    hits(5, kRap, 1'000'000),
    hits(5, kPop, 1'000'000),
    hits(5, kRock, 1'000'000),
    hits(5, kElectronic, 1'000'000),
    hits(5, kReggae, 1'000'000),  // 25
    hits(5, kMetal, 1'000'000),
    over(Test::kCash, 500'000'000),
    over(Test::kCash, 1'000'000'000),
    album_over(kRap, 90),
    album_over(kPop, 90),  // 30
    album_over(kRock, 90),
    album_over(kElectronic, 90),
    album_over(kReggae, 90),
    album_over(kMetal, 90),
    hits(15, kRap, 2'000'000),  // 35
    hits(15, kPop, 2'000'000),
    hits(15, kRock, 2'000'000),
    hits(15, kElectronic, 2'000'000),
    hits(15, kReggae, 2'000'000),
}};

// The element type is deduced, so all the tables must share the type Conditions. Position tells
// the campaigns apart, which makes the order part of the data.
inline constexpr std::array kConditionsByCampaign{kBaseConditions, kConditions2000s, kConditions1990s};

}  // namespace label::achievement
