/*
 * Checks that a save which would break the rules is turned down on loading, and that the running
 * game survives the refusal. Most tests spoil one thing in a sound game, save it and try to
 * restore it; saving itself accepts the spoiled state, so the check under test is the one made by
 * restore. Others damage the file directly, which either fails a single slot or gets the whole
 * file set aside as damaged. Counterparts load values at the permitted ends and very large but
 * bearable numbers, so that the bounds don't become too strict.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "company_core/rules/festivals.h"
#include "company_core/rules/new_game.h"
#include "company_core/rules/saves.h"
#include "engine/files.h"
#include "engine/save_file.h"
#include "support/company_fixture.h"
#include "support/fixtures.h"

namespace company {
namespace {

using ::testing::HasSubstr;

// Has to agree with the format that SaveLoad uses: the length test rewrites the file with it and
// expects the slot list to open.
constexpr engine::SaveFormat kFormat{.magic = "TCGAMES\n", .version = 1};
// Bytes in front of the payload. They are cut off before the payload is edited, and
// write_save_file puts a header in front again.
constexpr std::size_t kHeader = 28;

class RefusedSaves : public support::CompanyFixture {
 protected:
  // A new free game that `break_it` spoils is saved, and loading it back fails and leaves the running game alone.
  void expect_refused(const std::function<void()>& break_it) {
    // Starting anew on each call keeps the damage of one case from leaking into the next.
    start_free_game(game, {.company_name = "Alfa"});
    // Callers' changes reach for nth(0) of these two tables, so both must hold something.
    ASSERT_FALSE(state.license.empty());
    ASSERT_FALSE(state.technology.empty());
    break_it();
    SaveLoad saves(game);
    ASSERT_TRUE(saves.Save(0));
    // Renamed after saving: if the failed restore had touched the game, the name would be Alfa
    // again.
    state.my_company().name = "Running";
    EXPECT_FALSE(saves.restore(0));
    EXPECT_EQ(saves.problem(), "Nie udało się wczytać gry");
    EXPECT_EQ(state.my_company().name, "Running");
  }

  // Gives the first festival a holding of that many awards.
  Festival_year& hold_first_festival(int awards) {
    // The awards carry this festival's id, so a holding is sound unless the count or the caller's
    // change spoils it. The returned reference is to the stored holding, which lets callers alter
    // it in place.
    Festival& festival = *state.festival.nth(0);
    Festival_year& holding = festival.year.emplace_back(Festival_year{.id = state.next_id(), .name = kFirstYear});
    for (int place = 1; place <= awards; ++place) {
      holding.awards.push_back(std::make_shared<Award>(Award{.id_festival = festival.id, .profit = place}));
    }
    return holding;
  }

  const std::filesystem::path path = SaveLoad(game).path();
};

TEST_F(RefusedSaves, ALengthOf2To33IsRefusedInTheSlotsAndInTheGameThatOneKeeps) {
  state.my_company().name = "Marker Games";
  ASSERT_TRUE(SaveLoad(game).Save(0));
  const std::string sound = engine::read_file(path).value().substr(kHeader);
  const std::size_t in_slot = sound.find("Marker Games");
  // The name is stored twice, first in the slot's description and then in the game it keeps. If
  // the first search finds nothing, npos + 1 wraps to 0 and this search fails too, so the one
  // assertion covers both.
  const std::size_t in_state = sound.find("Marker Games", in_slot + 1);
  ASSERT_NE(in_state, std::string::npos);
  const auto with_length = [&sound](std::size_t at) {
    std::string payload = sound;
    // Each text follows its length in eight bytes, lowest first. A 2 in the byte at index 4 makes
    // that 2 × 2^32 = 2^33.
    for (std::size_t index = 0; index < 8; ++index) payload.at(at - 8 + index) = index == 4 ? '\2' : '\0';
    return payload;
  };
  state.my_company().name = "Running";

  // The function returns something true on failure, hence ASSERT_FALSE.
  ASSERT_FALSE(engine::write_save_file(path, kFormat, with_length(in_state)));
  SaveLoad kept(game);
  // A bad length inside the kept game doesn't spoil the list of slots; it shows only when that
  // slot is restored.
  EXPECT_EQ(kept.savedGames().size(), 1U);
  EXPECT_FALSE(kept.restore(0));
  EXPECT_EQ(kept.problem(), "Nie udało się wczytać gry");
  EXPECT_EQ(state.my_company().name, "Running");

  ASSERT_FALSE(engine::write_save_file(path, kFormat, with_length(in_slot)));
  // Read before SaveLoad opens the file, because the damaged file is moved to another name. The
  // copy must match it byte for byte.
  const std::string file = engine::read_file(path).value();
  SaveLoad refused(game);
  EXPECT_TRUE(refused.savedGames().empty());
  EXPECT_THAT(refused.problem(), HasSubstr("korvath_zdq11.gd.damaged"));
  EXPECT_EQ(engine::read_file(path.string() + ".damaged"), file);
}

TEST_F(RefusedSaves, AGameWithANullInATableIsRefused) {
  // The entries under -7 are added beside the existing ones, so the null is the only thing wrong.
  // The last two cases hide it in lists inside a licence and a game.
  for (const auto& forget : std::initializer_list<std::function<void()>>{
           [&] { state.my_employers.set(-7, nullptr); },
           [&] { state.my_company().Year.set(-7, nullptr); },
           [&] { state.message.set(-7, nullptr); },
           [&] { state.license.nth(0)->titles.push_back(nullptr); },
           [&] { add_published_game()->awards.push_back(nullptr); },
       }) {
    expect_refused(forget);
  }
}

TEST_F(RefusedSaves, AGameWithAnIdThatNamesNothingIsRefused) {
  // -7 is an id that nothing bears. In the cases of something kept under another id, the object
  // and its key in the table disagree, while both exist.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a game on sale of no company", [&] { add_published_game()->company_id = -7; }},
      {"a rival's game of no company",
       [&] {
         ASSERT_FALSE(state.games_publish.empty());
         state.games_publish.nth(0)->company_id = -7;
       }},
      {"a project of no team", [&] { add_project()->team_id = -7; }},
      {"an award of no festival",
       [&] { add_published_game()->awards.push_back(std::make_shared<Award>(Award{.id_festival = -7})); }},
      {"a rival kept under another id", [&] { ++state.company.nth(1)->id; }},
      {"a game on sale kept under another id",
       [&] {
         // Only the key in my_games_publish changes; title->id stays as it was. The old key is
         // removed first, so the game isn't listed twice there.
         const auto title = add_published_game();
         state.my_games_publish.remove(title->id);
         state.my_games_publish.set(-title->id, title);
       }},
      {"a team kept under another id",
       [&] {
         // The project brings a team along, which makes nth(0) valid.
         add_project();
         ++state.my_teams.nth(0)->id;
       }},
      {"no accounts of the player", [&] { state.year.clear(); }},
      {"no accounts of a rival", [&] { state.company.nth(1)->Year.clear(); }},
      {"a year that has no accounts", [&] { ++state.actual_year; }},
      {"a year before the first", [&] { state.actual_year = kFirstYear - 1; }},
  };
  for (const auto& [what, break_it] : cases) {
    // Failures are raised inside expect_refused, where the line is the same for each case, so the
    // trace has to name the case.
    SCOPED_TRACE(what);
    expect_refused(break_it);
  }
}

TEST_F(RefusedSaves, AGameWithANumberOutsideTheTableThatItPicksFromIsRefused) {
  // Each value lies just outside its range. Tables are counted from 0, so a count such as
  // kGenreCount is the first genre that doesn't exist, while stars, director levels and the
  // research level start at 1. Festivals, awards of a holding and achievements must match their
  // counts exactly. The null award replaces the last one, which keeps the count right and leaves
  // the null as the only fault.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a research level of 0", [&] { state.technology_level = 0; }},
      {"a fourth festival", [&] { state.last_festival = kFestivalsHeld; }},
      {"a festival of -1", [&] { state.last_festival = -1; }},
      {"a project of genre 14", [&] { add_project()->type_game = kGenreCount; }},
      {"a game on sale of genre -1", [&] { add_published_game()->type_game = -1; }},
      {"a licence of genre 14", [&] { state.license.nth(0)->type_game = kGenreCount; }},
      {"a research of a sixth area",
       [&] { state.technology.nth(0)->category = static_cast<int>(kResearchAreas.size()); }},
      {"headquarters past the last city", [&] { state.siedziba_select = state.siedziby.size(); }},
      {"headquarters at -1", [&] { state.siedziba_select = -1; }},
      {"a city of no star", [&] { state.siedziby.nth(1)->star = 0; }},
      {"a city of a star past the best", [&] { state.siedziby.nth(1)->star = kTopHeadquartersStar + 1; }},
      {"a director of skill 0", [&] { add_employee(kDirector, 0, 5); }},
      {"a director of a speed past the top level", [&] { add_employee(kDirector, 5, kMaxLevel + 1); }},
      {"a festival too few", [&] { state.festival.remove(state.festival.nth_id(kFestivalsHeld - 1)); }},
      {"a festival held with an award too few", [&] { hold_first_festival(kAwardsPerHolding - 1); }},
      {"a festival held with a null award", [&] { hold_first_festival(kAwardsPerHolding).awards.back() = nullptr; }},
      {"an achievement too few", [&] { state.achivments.pop_back(); }},
      {"an achievement too many", [&] { state.achivments.emplace_back(); }},
  };
  for (const auto& [what, break_it] : cases) {
    SCOPED_TRACE(what);
    expect_refused(break_it);
  }
}

// A played game with one number pushed to the limit of its width, as a file may hold it, is refused; one far past what
// any game reaches, but within the bounds that keep the rules' sums and products in their widths, plays on.
TEST_F(RefusedSaves, AGameWithANumberAtTheLimitOfItsWidthIsRefusedOrPlaysOn) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  constexpr Count kMost = std::numeric_limits<Count>::max();
  // 2^60, an eighth of the 2^63 at which a signed 64-bit number overflows, which leaves room for
  // several such amounts in one sum.
  constexpr Count kFarPast = Count{1} << 60;
  // Looked up at each use, since every case restores a game and a pointer taken earlier could
  // belong to the previous one.
  const auto rival = [&] { return state.company.nth(1); };
  const struct {
    const char* what;
    std::function<void()> change;
    bool plays;
  } cases[] = {
      {"a rival's brand of the largest quality",
       [&] {
         // Leaves the spoiled brand as the rival's only one.
         rival()->Brand.clear();
         add(rival()->Brand, state.create(Brand{.name = "Marka", .quality = kLargest}));
       },
       false},
      {"a rival of the largest level", [&] { rival()->level_company = kLargest; }, false},
      {"a game of the largest quality", [&] { add_published_game()->quality = kLargest; }, false},
      {"a game of the largest potential", [&] { add_published_game()->potential_sold = kLargest; }, false},
      {"a game of the lowest price", [&] { add_published_game()->price = std::numeric_limits<int>::min(); }, false},
      {"the largest marketing level", [&] { state.fans_level = kLargest; }, false},
      {"a programmer of the largest skill", [&] { add_employee(kProgrammer, kLargest); }, false},
      {"as many fans as can be counted", [&] { state.fans = kMost; }, false},
      {"a game that sold as many copies as can be counted", [&] { add_published_game()->sold = kMost; }, false},
      {"a year of the player's that earned as much as can be counted",
       [&] { state.year.nth(0)->income_from_sales = kMost; }, false},
      {"a year of the player's that cost as little as can be counted",
       [&] { state.year.nth(0)->other_costs = std::numeric_limits<Money>::min(); }, false},
      {"a rival's year of the most salaries", [&] { rival()->Year.nth(0)->salary = kMost; }, false},
      {"a rival's year that sold as many copies as can be counted", [&] { rival()->Year.nth(0)->sold = kMost; }, false},
      {"fans far past what any game wins",
       [&] {
         // With a game on sale, the rounds played afterwards have to calculate with the huge
         // number of fans.
         add_published_game();
         state.fans = kFarPast;
       },
       true},
      {"a game that sold far past what any game sells", [&] { add_published_game()->sold = kFarPast; }, true},
      {"a game that earned far past what any game earns", [&] { add_published_game()->income = kFarPast; }, true},
      {"a year of the player's with each cost far past what any game pays",
       [&] {
         // Four costs and a negative income of 2^60 each come to 5 × 2^60 in one direction, still
         // short of 2^63.
         Year& accounts = *state.year.nth(0);
         accounts.salary = accounts.fixed_costs = accounts.repayment_loan = accounts.other_costs = kFarPast;
         accounts.income_other = -kFarPast;
       },
       true},
      {"a rival's year that earned far past what any game earns",
       [&] { rival()->Year.nth(0)->income_from_sales = rival()->Year.nth(0)->income_other = kFarPast; }, true},
      {"money far past what any game earns",
       [&] {
         add_published_game();
         state.money = kFarPast;
       },
       true},
  };
  for (const auto& [what, change, plays] : cases) {
    SCOPED_TRACE(what);
    // copy_file fails when its target exists, so the file of the previous case has to go first.
    std::filesystem::remove(path);
    std::filesystem::copy_file(support::fixture("saves/company_v1.gd"), path);
    ASSERT_TRUE(SaveLoad(game).restore(0));
    change();
    // Removed again so that the new file holds the changed game without the fixture's slots.
    std::filesystem::remove(path);
    SaveLoad saves(game);
    ASSERT_TRUE(saves.Save(0));
    const bool loaded = saves.restore(0);
    EXPECT_EQ(loaded, plays);
    // After a refusal the running game still carries the extreme number, so rounds are played only
    // when the load succeeded.
    if (loaded) play_rounds(3);
  }
}

// The bounds on saved numbers lie far above the longest game that the bots play.
TEST_F(RefusedSaves, ALateGameOfTheBotsLoadsAndPlaysOn) {
  std::filesystem::copy_file(support::fixture("fuzz/company_save/round_419.gd"), path);
  SaveLoad saves(game);
  // Without this, an unreadable file would give an empty list and the loop would pass without
  // testing a slot.
  ASSERT_FALSE(saves.savedGames().empty());
  for (int slot = 0; slot < std::ssize(saves.savedGames()); ++slot) EXPECT_TRUE(saves.restore(slot)) << slot;
  // Continues from the last slot restored.
  play_rounds(3);
}

TEST_F(RefusedSaves, AGameAtTheEndsOfEachTableLoads) {
  start_free_game(game, {.company_name = "Alfa"});
  state.technology_level = 45;  // festival prizes raise it past the highest that can be bought
  state.last_festival = kFestivalsHeld - 1;
  add_project()->type_game = kGenreCount - 1;
  add_published_game()->type_game = 0;
  state.technology.nth(0)->category = static_cast<int>(kResearchAreas.size()) - 1;
  state.siedziba_select = state.siedziby.size() - 1;
  // The last city also has the highest star, so this one choice covers both upper ends.
  ASSERT_EQ(state.headquarters().star, kTopHeadquartersStar);
  add_employee(kDirector, 1, 1);
  add_employee(kDirector, kMaxLevel, kMaxLevel);
  ASSERT_EQ(state.achivments.size(), kAchievementCount);
  // The game and the festival share the same award object, and its festival id names a festival
  // that exists.
  add_published_game()->awards.push_back(hold_first_festival(kAwardsPerHolding).awards.front());
  SaveLoad saves(game);
  ASSERT_TRUE(saves.Save(0));
  // Changed after saving, so the final comparison proves that the value came from the file.
  state.last_festival = 0;
  EXPECT_TRUE(saves.restore(0));
  EXPECT_EQ(state.last_festival, kFestivalsHeld - 1);
}

TEST_F(RefusedSaves, AFileOfATerabyteIsNotReadAndTheGameSavesAnew) {
  // Starts from a sound save, so the size is all that is wrong with it.
  ASSERT_TRUE(SaveLoad(game).Save(0));
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // sparse: it takes no room on the disk

  SaveLoad saves(game);
  EXPECT_TRUE(saves.savedGames().empty());
  EXPECT_THAT(saves.problem(), HasSubstr("korvath_zdq11.gd.damaged"));
  // Only the size is compared, as reading the contents would mean loading a terabyte.
  EXPECT_EQ(std::filesystem::file_size(path.string() + ".damaged"), std::uintmax_t{1} << 40);
  // Moving the damaged file away freed the name, and saving works again.
  EXPECT_TRUE(saves.Save(0));
}

}  // namespace
}  // namespace company
