/*
 * Checks the shipped text lists against a table of expected lengths and formats. A Format is a
 * function that runs expectations over the lines of one list, and factories such as records_of and
 * halls build one from a width or a count. The first test fetches each list through TextLibrary
 * and checks its length, then its lines, then its format; the length comes first because the
 * formats index whole records. The second test holds the table and the shipped lists to the same
 * names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_library.h"

namespace {

using Lines = std::vector<std::string>;

// Accepts the text only if all of it is one number: "1 200" stops from_chars early and an empty
// text is an error, and both give nullopt.
std::optional<std::int32_t> bare_integer(std::string_view text) {
  std::int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// One field of every record, for records of `width` lines.
Lines column(const Lines& lines, std::size_t width, std::size_t field) {
  Lines values;
  for (std::size_t i = field; i < lines.size(); i += width) values.push_back(lines[i]);
  return values;
}

void expect_distinct(const Lines& lines) {
  std::set<std::string> seen;
  for (const std::string& line : lines) EXPECT_TRUE(seen.insert(line).second) << "repeated: " << line;
}

void expect_falling_figures(const Lines& lines) {
  std::optional<std::int32_t> previous;
  for (const std::string& line : lines) {
    const std::optional<std::int32_t> figure = bare_integer(line);
    ASSERT_TRUE(figure) << line;
    EXPECT_GT(*figure, 0);
    // Equal neighbours pass, and the first figure is compared with itself.
    EXPECT_LE(*figure, previous.value_or(*figure));
    previous = figure;
  }
}

using Format = std::function<void(const Lines&)>;

// A list whose lines are joined into longer texts, where these characters are the separators.
Format list_without(const char* separators) {
  // Captures the pointer alone, so separators must outlive the Format, as a string literal does.
  return [separators](const Lines& lines) {
    expect_distinct(lines);
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of(separators), std::string::npos) << line;
  };
}

Format records_of(std::size_t width) {
  return [width](const Lines& lines) { expect_distinct(column(lines, width, 0)); };
}

// A record is five lines: a name, a birth year, one line not checked here, and two albums such as
// "Title (1999)".
void expect_career(const Lines& lines, std::size_t first, int campaign_year) {
  SCOPED_TRACE(lines[first]);
  const std::optional<std::int32_t> born = bare_integer(lines[first + 1]);
  ASSERT_TRUE(born);
  EXPECT_GE(*born, campaign_year - 70);
  for (const std::string& album : {lines[first + 3], lines[first + 4]}) {
    ASSERT_THAT(album, testing::MatchesRegex(".+ \\([0-9]{4}\\)"));
    // The year sits just before the closing bracket: in the 12 characters of "Title (1999)" it
    // starts at 7.
    const int released = std::stoi(album.substr(album.size() - 5, 4));
    EXPECT_GE(released, *born + 15);
    EXPECT_LT(released, campaign_year);
  }
}

Format acts_of(int campaign_year) {
  return [campaign_year](const Lines& lines) {
    expect_distinct(column(lines, 5, 0));
    for (std::size_t first = 0; first < lines.size(); first += 5) expect_career(lines, first, campaign_year);
  };
}

void chart(const Lines& lines) {
  // Exactly one colon per entry, with text on both sides.
  EXPECT_THAT(column(lines, 2, 0), testing::Each(testing::MatchesRegex("[^:]+: [^:]+")));
  expect_falling_figures(column(lines, 2, 1));
}

// The entries after the halls are festivals, whose second line is a place.
Format halls(std::size_t hall_count) {
  return [hall_count](const Lines& lines) {
    expect_distinct(column(lines, 2, 0));
    Lines capacities = column(lines, 2, 1);
    // Looks at the festivals before resize cuts them off: 126 lines are 63 pairs, so 50 halls
    // leave 13.
    for (std::size_t i = hall_count; i < capacities.size(); ++i) EXPECT_FALSE(bare_integer(capacities[i]));
    capacities.resize(hall_count);
    expect_falling_figures(capacities);
  };
}

struct Resource {
  std::string name;
  std::size_t line_count;
  // A list named without a format must still not repeat a line.
  Format format = expect_distinct;
};

std::vector<Resource> resources() {
  return {
      {"Rap2018", 400, acts_of(2018)},
      {"Rap2000", 215, acts_of(2000)},
      {"Rap1990", 285, acts_of(1990)},
      {"POP2018", 375, acts_of(2018)},
      {"POP2000", 225, acts_of(2000)},
      {"POP1990", 225, acts_of(1990)},
      {"Rock2018", 275, acts_of(2018)},
      {"Rock2000", 230, acts_of(2000)},
      {"Rock1990", 235, acts_of(1990)},
      {"Rap2018Prod", 220, acts_of(2018)},
      {"Pop2018Prod", 200, acts_of(2018)},
      {"Rege2020", 45},
      {"Rege2000", 40},
      {"Reggae1990", 49},
      {"Metal2020", 47},
      {"Metal2000", 44},
      {"Metal1990", 43},
      {"Electronic2020", 45},
      {"MusicArtist2018", 100, list_without(":,")},
      {"MusicArtist2000", 100, list_without(":,")},
      {"MusicArtist1990", 100, list_without(":,")},
      {"2018AlbumsSold", 62, chart},
      {"2018SinglesViews", 62, chart},
      {"titles", 9000, list_without(":(")},
      {"employers_names", 400},
      {"teams", 160},
      {"CityArt", 20},
      {"city", 51},
      {"cytaty", 710},
      {"ManagmentQuotes", 40},
      {"AchievementsList", 41},
      {"AchievementsList2", 41},
      {"AchievementsList3", 41},
      {"Auctions", 51, records_of(3)},
      {"AmericaHalls", 126, halls(50)},
      {"EuropeHalls", 132, halls(50)},
      {"AsiaHalls", 126, halls(43)},
      {"AfricaHalls", 76, halls(28)},
      {"AustraliaHalls", 68, halls(28)},
      {"company", 70},
      {"technology_list", 447, records_of(3)},
      {"technology_cytat", 32},
      {"achivments", 18},
  };
}

bool is_clean(const std::string& line) {
  // Taken as unsigned, since the bytes of a UTF-8 letter would be negative in a signed char and
  // count as control.
  const auto is_control = [](unsigned char byte) { return byte < ' '; };
  // The test for empty comes first, as front() and back() need a character.
  return !line.empty() && line.front() != ' ' && line.back() != ' ' && std::ranges::none_of(line, is_control);
}

TEST(ShippedTexts, EachHasItsLengthAndFormat) {
  const engine::TextLibrary library;
  for (const Resource& resource : resources()) {
    SCOPED_TRACE(resource.name);
    const Lines& lines = library.lines(resource.name);
    // Ends the whole test at the first wrong length, which keeps lines[first + 4] in expect_career
    // inside the list.
    ASSERT_EQ(lines.size(), resource.line_count);
    for (const std::string& line : lines) EXPECT_TRUE(is_clean(line)) << '"' << line << '"';
    resource.format(lines);
  }
}

TEST(ShippedTexts, NoneIsLeftUnchecked) {
  Lines shipped;
  for (const engine::TextResource& text : engine::shipped_texts()) shipped.emplace_back(text.name);
  Lines checked;
  for (const Resource& resource : resources()) checked.push_back(resource.name);
  // Fails for a shipped list that the table lacks as well as for a table name that is not shipped.
  EXPECT_THAT(shipped, testing::UnorderedElementsAreArray(checked));
}

}  // namespace
