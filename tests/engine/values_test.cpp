/*
 * Pins down small building blocks of the engine: random draws, the ordered dictionary, UTF-8
 * string helpers, the text library and the values of gauges. The tests share no state and need no
 * scene, as the widgets are built with a null parent. Many expectations sit on an edge, such as an
 * empty range, the first index past the end or a limit that falls inside a joined character.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/dictionary.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "engine/text_library.h"
#include "engine/widgets.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Random, KeepsItsBoundsAndItsSequence) {
  // The seed is fixed, so the 200 draws are the same on each run. between() includes its upper
  // bound and below() leaves it out.
  Random random(7);
  std::set<int> between;
  std::set<int> below;
  for (int draw = 0; draw < 200; ++draw) {
    between.insert(random.between(-1, 1));
    below.insert(random.below(-1, 1));
  }
  EXPECT_THAT(between, ElementsAre(-1, 0, 1));
  EXPECT_THAT(below, ElementsAre(-1, 0));
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(random.below(5, 5), 5);
  EXPECT_EQ(random.between(5, 2), 5);
  // SplitMix64's published first output for seed 0, 0xE220A8397B1DCDAF, on every platform.
  EXPECT_EQ(Random(0).below(0, 0x10000), 0xCDAF);
}

TEST(Dictionary, KeepsInsertionOrderAndSortsStablyInBothDirections) {
  Dictionary<std::string> words;
  for (const auto& [id, word] : {std::pair{9, "aa"}, {1, "b"}, {5, "cc"}, {3, "d"}}) words.set(id, word);
  // Removing an id and setting it again moves it to the end: 9, 5, 3, 1.
  words.remove(1);
  words.set(1, "b");
  EXPECT_THAT(words.snapshot(), ElementsAre("aa", "cc", "d", "b"));

  const auto length = [](const std::string& word) { return word.size(); };
  words.sort_by(length);
  EXPECT_THAT(words.snapshot(), ElementsAre("d", "b", "aa", "cc"));
  // Descending order is stable too; reversing the ascending result would put "cc" before "aa".
  words.sort_by(length, std::greater());
  EXPECT_THAT(words.snapshot(), ElementsAre("aa", "cc", "d", "b"));
  EXPECT_EQ(words.at(3), "d");
  // Positions count from 0, so 4 is one past the last of four words and gives an empty one.
  EXPECT_EQ(words.get_nth(4), "");
}

TEST(Strings, CountCharactersAndKnowPolishLetters) {
  // Eight bytes, but three code points.
  EXPECT_EQ(count_characters("żó🎵"), 3);
  EXPECT_EQ(first_characters("żó🎵", 2), "żó");
  EXPECT_EQ(to_lower("Gra ZRĘCZNOŚCIOWA"), "gra zręcznościowa");
  std::vector<std::string> names{"Żuk", "Marek", "Łoś", "zebra", "Źrebak", "lupa"};
  std::ranges::sort(names, alphabetically_before);
  EXPECT_THAT(names, ElementsAre("lupa", "Łoś", "Marek", "zebra", "Źrebak", "Żuk"));
}

TEST(Strings, ATypedNameKeepsWhatShowsAndCutsBetweenWholeCharacters) {
  const std::string zalgo = "Z" + [] {
    std::string marks;
    for (int mark = 0; mark < 50; ++mark) marks += mark % 2 == 0 ? "\u0336" : "\u0489";
    return marks;
  }();
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // one emoji of five characters
  struct Case {
    std::string typed;
    // A limit in code points that does not split a letter from its marks or a joined emoji: "a"
    // and the family take six, so a limit of 4 keeps only the "a".
    int count;
    std::string kept;
  };
  const std::vector<Case> cases{
      {"  Night  Shift ", 30, "  Night  Shift "},
      {"<b>x</b> &amp; %1 %s {0}", 30, "<b>x</b> &amp; %1 %s {0}"},
      {"Night\r\nShift\tRecords\u2028!", 30, "Night Shift Records !"},
      {"\x01Ni\x7Fg\u0085ht\x1B", 30, "Nig ht"},
      {"\u202Eabc\u202C\u2066d\u2069\u200Fe\u200E\u061C", 30, "abcde"},
      {"\u200B", 30, ""},
      {"\uFEFFa\u2060b\uFFFF", 30, "ab"},
      {"a\xFF\xC3"
       "b\xED\xA0\x80",
       30, "ab"},
      {"שלום", 30, "שלום"},
      {zalgo, 30, "Z\u0336\u0489\u0336\u0489"},
      {"Việt", 30, "Việt"},
      {"e\u0301\u0302", 30, "e\u0301\u0302"},
      {"e\u0301\u200D\u0302\u200C\u0303\uFE0F\u0304\u0305\u0306", 30, "e\u0301\u200D\u0302\u200C\u0303\uFE0F\u0304"},
      {std::string(40, 'W'), 30, std::string(30, 'W')},
      {"Ж漢🎵" + std::string("🎵🎵"), 4, "Ж漢🎵🎵"},
      {"abe\u0301", 3, "ab"},
      {"a" + family, 4, "a"},
      {"a" + family + "b", 6, "a" + family},
      {"a\U0001F44D\U0001F3FD", 2, "a"},
      {"a\U0001F1F5\U0001F1F1\U0001F1E9\U0001F1EA", 4, "a\U0001F1F5\U0001F1F1"},
      {"\u2764\uFE0F\u2764\uFE0F", 3, "\u2764\uFE0F"},
      // Marks of every script stack four deep at most; those beside a letter leave the count as it was.
      {"\u0E01\u0E31\u0E34\u0E47\u0E48\u0E49\u0E4A", 30, "\u0E01\u0E31\u0E34\u0E47\u0E48"},
      {"\u0915\u0901\u093E\u0901\u0901\u0901\u0901", 30, "\u0915\u0901\u093E\u0901\u0901\u0901"},
      {"a\uA670\uA670\uA670\uA670\uA670", 30, "a\uA670\uA670\uA670\uA670"},
      {"\u101C\u103B\u103E\u1031\u102C\u1037", 30, "\u101C\u103B\u103E\u1031\u102C\u1037"},
      {"\uFDD0a\uFDEF\U0001FFFE\U0010FFFFb", 30, "ab"},
  };
  for (const Case& each : cases) EXPECT_EQ(typed_name(each.typed, each.count), each.kept) << each.typed;

  InputField field(nullptr, "field");
  field.set(zalgo + "\n" + std::string(40, 'W'));
  // The Z, its four marks and the space made from the newline use six places, and W fills the
  // rest.
  EXPECT_EQ(field.get(), "Z\u0336\u0489\u0336\u0489 " + std::string(InputField::kMaxCharacters - 6, 'W'));
}

TEST(TextLibrary, IgnoresCaseAndNamesWhatIsMissing) {
  // The final newline ends "Lima" and adds no empty third line, so index 2 is already outside.
  const TextLibrary texts({TextResource{"CityArt", "Oslo\nLima\n"}});
  EXPECT_THAT(texts.lines("cityart"), ElementsAre("Oslo", "Lima"));
  EXPECT_THAT([&] { texts.line("CityArt", 2); }, testing::ThrowsMessage<ResourceError>(testing::HasSubstr("CityArt")));
  EXPECT_THROW(texts.lines("city"), ResourceError);
}

TEST(Gauges, ASliderClampsAndReportsChangesWhileADialStoresAnything) {
  int changes = 0;
  Slider slider(nullptr, "slider", {0, 10, true});
  slider.on_change = [&] { ++changes; };
  // Whole numbers only: 2.5 becomes 2, so setting 2 next is no change.
  slider.set(2.5);
  EXPECT_EQ(slider.get(), 2);
  slider.set(2);
  slider.set_minimum(50);  // above the maximum, for a moment
  slider.set_maximum(100);
  // The second change is the rise to 50, reported once although the limits moved in two calls.
  EXPECT_EQ(std::pair(slider.get(), changes), std::pair(50.0, 2));

  Dial dial(nullptr, "dial", {0, 20, true}, Dial::TextFormat::kPercent);
  dial.on_change = [&] { ++changes; };
  dial.set(24.1);
  dial.set(24.1);
  // 24.1 of 20 is 120.5%, shown as 121%; a value cut to 24 would show 120%. Both calls report,
  // though the second stores the same value.
  EXPECT_EQ(std::pair(dial.text(), changes), std::pair(std::string("121%"), 4));
}

}  // namespace
}  // namespace engine
