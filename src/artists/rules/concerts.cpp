/*
 * Fills the state's tour list with eight concerts in halls and, for a strong enough branch, turns
 * some of them into festivals. The branch's stars choose a row of a hall table, the row gives a
 * range of entries for each month, and a random entry in that range is read from the region's text
 * resource. Festivals replace concerts already in the list, so the halls have to be drawn first.
 */
#include "artists/rules/concerts.h"

#include <algorithm>
#include <array>
#include <span>

#include "artists/rules/tours.h"
#include "engine/strings.h"

namespace label {
namespace {

// Entries of a hall list, both ends included. An entry is two lines, and the largest halls come first.
struct Entries {
  int first;
  int last;
};

// A branch that reaches one of these stars moves to the next row of its hall table.
constexpr std::array kBetterHallsFrom{4, 6, 8, 9};
using HallRow = std::array<Entries, kConcertCount>;
using HallTable = std::array<HallRow, kBetterHallsFrom.size() + 1>;

// Rows go by the branch's stars and columns by the month of the tour. A branch of 5 stars uses the
// second row, so its first concert is drawn from entries 5 to 9. America and Europe share this
// table; their halls end at entry 49 and their festivals begin at 50.
constexpr HallTable kWesternHalls{{
    {{{20, 24}, {25, 29}, {30, 34}, {35, 38}, {15, 18}, {40, 42}, {43, 46}, {47, 49}}},
    {{{5, 9}, {15, 29}, {10, 14}, {30, 38}, {20, 26}, {27, 29}, {40, 43}, {44, 49}}},
    {{{3, 7}, {8, 13}, {14, 18}, {45, 49}, {20, 26}, {27, 29}, {31, 36}, {37, 44}}},
    {{{0, 4}, {5, 9}, {10, 14}, {15, 19}, {20, 23}, {24, 29}, {30, 32}, {33, 39}}},
    {{{0, 2}, {3, 6}, {7, 13}, {14, 20}, {21, 23}, {24, 29}, {30, 32}, {33, 39}}},
}};
// Halls stop at entry 42 here, because festivals begin at 43 in this region's list.
constexpr HallTable kAsianHalls{{
    {{{20, 24}, {25, 29}, {30, 34}, {35, 38}, {15, 18}, {40, 42}, {19, 21}, {22, 26}}},
    {{{5, 9}, {15, 29}, {10, 14}, {30, 38}, {20, 26}, {27, 29}, {40, 42}, {17, 21}}},
    {{{3, 7}, {8, 13}, {14, 18}, {40, 42}, {20, 26}, {27, 29}, {31, 36}, {37, 39}}},
    {{{0, 4}, {5, 9}, {10, 14}, {15, 19}, {20, 23}, {24, 29}, {30, 32}, {33, 39}}},
    {{{0, 2}, {3, 6}, {7, 13}, {14, 20}, {21, 23}, {24, 29}, {30, 32}, {33, 39}}},
}};
// Halls stop at entry 27, and the festivals of both regions begin at 28. The first two rows are
// equal, so a fourth star brings no better halls here.
constexpr HallTable kSouthernHalls{{
    {{{5, 7}, {8, 10}, {23, 24}, {25, 27}, {20, 22}, {15, 19}, {12, 14}, {15, 17}}},
    {{{5, 7}, {8, 10}, {23, 24}, {25, 27}, {20, 22}, {15, 19}, {12, 14}, {15, 17}}},
    {{{2, 4}, {5, 7}, {8, 11}, {25, 27}, {20, 22}, {15, 19}, {12, 14}, {15, 17}}},
    {{{1, 3}, {8, 10}, {4, 7}, {25, 27}, {20, 22}, {15, 19}, {12, 14}, {15, 17}}},
    {{{0, 2}, {3, 5}, {6, 8}, {25, 27}, {20, 22}, {15, 19}, {12, 14}, {15, 17}}},
}};

// An album qualifies when its t1 is at least least_potential.
struct Festival {
  int least_potential;
  Entries entries;
};
constexpr int kFestivalBranchStar = 6;
constexpr std::array<Festival, 3> kAmericanFestivals{{{51, {50, 56}}, {71, {57, 59}}, {81, {60, 62}}}};
constexpr std::array<Festival, 3> kEuropeanFestivals{{{51, {50, 57}}, {71, {58, 62}}, {81, {63, 65}}}};
constexpr std::array<Festival, 3> kAsianFestivals{{{51, {43, 54}}, {71, {55, 59}}, {81, {60, 62}}}};
constexpr std::array<Festival, 3> kAfricanFestivals{{{51, {28, 31}}, {71, {32, 34}}, {81, {35, 37}}}};
constexpr std::array<Festival, 2> kAustralianFestivals{{{51, {28, 30}}, {81, {31, 33}}}};

struct Circuit {
  const char* resource;
  const HallTable* halls;
  std::span<const Festival> festivals;
};
// Indexed by region number, so the order of the rows has to match the numbering of the regions.
constexpr std::array<Circuit, kRegionCount> kCircuits{{
    {"AmericaHalls", &kWesternHalls, kAmericanFestivals},
    {"EuropeHalls", &kWesternHalls, kEuropeanFestivals},
    {"AsiaHalls", &kAsianHalls, kAsianFestivals},
    {"AfricaHalls", &kSouthernHalls, kAfricanFestivals},
    {"AustraliaHalls", &kSouthernHalls, kAustralianFestivals},
}};

struct Entry {
  std::string name;
  std::string detail;  // a hall's capacity, or a festival's second line
};

Entry draw_entry(LabelGame& game, const Circuit& circuit, Entries entries) {
  const int index = game.random().between(entries.first, entries.last);
  return {game.texts().line(circuit.resource, 2 * index), game.texts().line(circuit.resource, 2 * index + 1)};
}

void draw_halls(LabelGame& game, const Circuit& circuit, int star) {
  // Counts the thresholds reached, which is the row's index: 7 stars reach 4 and 6 and give row 2,
  // while 9 or more give row 4, the last.
  const auto row = std::ranges::count_if(kBetterHallsFrom, [star](int needed) { return star >= needed; });
  int month = game.state.tura;
  for (const Entries entries : circuit.halls->at(static_cast<std::size_t>(row))) {
    const Entry hall = draw_entry(game, circuit, entries);
    // A capacity that is not a number becomes 0.
    const int capacity = static_cast<int>(engine::parse_integer(hall.detail).value_or(0));
    // The month is raised before use, so the first concert falls in the month after the current
    // one: in month 10 the tour runs from 11 to 18.
    game.state.Tours.push_back({.name = hall.name, .capicity = capacity, .round = ++month});
  }
}

void draw_festival(LabelGame& game, const Circuit& circuit, Entries entries) {
  const Entry festival = draw_entry(game, circuit, entries);
  // Picks one of the concerts already drawn and overwrites its name and capacity. Its month stays,
  // so the tour keeps one concert a month.
  Tour& concert = game.state.Tours.at(static_cast<std::size_t>(game.random().below(0, kConcertCount)));
  concert.name = festival.name + "\n" + festival.detail;
  concert.capicity = game.random().below(20'000, 40'000);
  concert.festival = true;
}

}  // namespace

void draw_concerts(LabelGame& game, const Plyta& album, int region) {
  const Circuit& circuit = kCircuits.at(static_cast<std::size_t>(region));
  const int star = branch_star(game, region);
  // The list has to be emptied first, as the halls are appended and a festival picks its place
  // among the first eight entries.
  game.state.Tours.clear();
  draw_halls(game, circuit, star);
  if (star < kFestivalBranchStar) return;
  // The thresholds add up: with a t1 of 75 the festivals from 51 and from 71 are both drawn. Their
  // places are drawn independently, so a later festival can replace an earlier one.
  for (const Festival& festival : circuit.festivals) {
    // Festivals everywhere go by the album's standing in America.
    if (album.t1 >= festival.least_potential) draw_festival(game, circuit, festival.entries);
  }
}

}  // namespace label
