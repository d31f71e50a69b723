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
  Random random(7);
  std::set<int> between;
  std::set<int> below;
  for (int draw = 0; draw < 200; ++draw) {
    between.insert(random.between(-1, 1));
    below.insert(random.below(-1, 1));
  }
  EXPECT_THAT(between, ElementsAre(-1, 0, 1));
  EXPECT_THAT(below, ElementsAre(-1, 0));
  EXPECT_EQ(random.below(5, 5), 5);
  EXPECT_EQ(random.between(5, 2), 5);
  // SplitMix64's published first output for seed 0, 0xE220A8397B1DCDAF, on every platform.
  EXPECT_EQ(Random(0).below(0, 0x10000), 0xCDAF);
}

TEST(Dictionary, KeepsInsertionOrderAndSortsStablyInBothDirections) {
  Dictionary<std::string> words;
  for (const auto& [id, word] : {std::pair{9, "aa"}, {1, "b"}, {5, "cc"}, {3, "d"}}) words.set(id, word);
  words.remove(1);
  words.set(1, "b");
  EXPECT_THAT(words.snapshot(), ElementsAre("aa", "cc", "d", "b"));

  const auto length = [](const std::string& word) { return word.size(); };
  words.sort_by(length);
  EXPECT_THAT(words.snapshot(), ElementsAre("d", "b", "aa", "cc"));
  words.sort_by(length, std::greater());
  EXPECT_THAT(words.snapshot(), ElementsAre("aa", "cc", "d", "b"));
  EXPECT_EQ(words.at(3), "d");
  EXPECT_EQ(words.get_nth(4), "");
}

TEST(Strings, CountCharactersAndKnowPolishLetters) {
  EXPECT_EQ(count_characters("żó🎵"), 3);
  EXPECT_EQ(first_characters("żó🎵", 2), "żó");
  EXPECT_EQ(to_lower("Gra ZRĘCZNOŚCIOWA"), "gra zręcznościowa");
  std::vector<std::string> names{"Żuk", "Marek", "Łoś", "zebra", "Źrebak", "lupa"};
  std::ranges::sort(names, alphabetically_before);
  EXPECT_THAT(names, ElementsAre("lupa", "Łoś", "Marek", "zebra", "Źrebak", "Żuk"));
}

TEST(TextLibrary, IgnoresCaseAndNamesWhatIsMissing) {
  const TextLibrary texts({TextResource{"CityArt", "Oslo\nLima\n"}});
  EXPECT_THAT(texts.lines("cityart"), ElementsAre("Oslo", "Lima"));
  EXPECT_THAT([&] { texts.line("CityArt", 2); }, testing::ThrowsMessage<ResourceError>(testing::HasSubstr("CityArt")));
  EXPECT_THROW(texts.lines("city"), ResourceError);
}

TEST(Gauges, ASliderClampsAndReportsChangesWhileADialStoresAnything) {
  int changes = 0;
  Slider slider(nullptr, "slider", {0, 10, true});
  slider.on_change = [&] { ++changes; };
  slider.set(2.5);
  EXPECT_EQ(slider.get(), 2);
  slider.set(2);
  slider.set_minimum(50);  // above the maximum, for a moment
  slider.set_maximum(100);
  EXPECT_EQ(std::pair(slider.get(), changes), std::pair(50.0, 2));

  Dial dial(nullptr, "dial", {0, 20, true}, Dial::TextFormat::kPercent);
  dial.on_change = [&] { ++changes; };
  dial.set(24.1);
  dial.set(24.1);
  EXPECT_EQ(std::pair(dial.text(), changes), std::pair(std::string("121%"), 4));
}

}  // namespace
}  // namespace engine
