// Damages a real save one reference or one id at a time, the checksum made good, and loads each file through the real
// load code: it must be refused with the usual message, or play on for three months or rounds through the real
// screens. TUNECREST_SWEEP=all takes every reference and every table entry; otherwise a sample, to keep the suite
// quick.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bots/company_bot.h"
#include "bots/label_bot.h"
#include "company_core/rules/saves.h"
#include "engine/archive.h"
#include "engine/files.h"
#include "engine/save_file.h"
#include "label_core/rules/save_slots.h"
#include "label_core/rules/saves.h"
#include "support/fixtures.h"

namespace {

constexpr engine::SaveFormat kLabelFormat{.magic = "TCLABEL\n", .version = 2};
constexpr engine::SaveFormat kCompanyFormat{.magic = "TCGAMES\n", .version = 1};
// In the sample, about this many files of each kind and game, spread evenly over the save.
constexpr std::size_t kSampled = 60;

// Takes away what an earlier case left of the file, and what it set aside.
void clear(const std::filesystem::path& file) {
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(file.filename().string()) && !name.ends_with(".lock")) std::filesystem::remove(entry.path());
  }
}

bool sweep_all() {
  const char* wanted = std::getenv("TUNECREST_SWEEP");
  return wanted != nullptr && std::string_view(wanted) == "all";
}

// Every case, or an even spread of `kSampled`.
std::vector<std::size_t> chosen(std::size_t count) {
  const std::size_t stride = sweep_all() || count <= kSampled ? 1 : count / kSampled;
  std::vector<std::size_t> cases;
  for (std::size_t index = 0; index < count; index += stride) cases.push_back(index);
  return cases;
}

std::string payload_of(const std::filesystem::path& file, const engine::SaveFormat& format) {
  std::string payload;
  const engine::SaveReading reading =
      engine::read_save_file(file, format, engine::LockStance::kTake, [&](const engine::SaveContent& content) {
        payload = content.payload();
        return true;
      });
  EXPECT_EQ(reading.status, engine::SaveStatus::kOk);
  return payload;
}

// The graph with one reference unset. Where the object first appears, its fields go on to where it is named next, so
// that the graph differs from the sound one only by that reference.
std::string with_unset(const std::string& bytes, const engine::GraphMap& map, std::size_t index) {
  const engine::GraphMap::Reference& unset = map.references[index];
  const std::string none(4, '\0');
  if (!unset.first) return bytes.substr(0, unset.at) + none + bytes.substr(unset.at + 4);
  std::string damaged = bytes.substr(0, unset.at) + none;
  const std::string object = bytes.substr(unset.at, unset.end - unset.at);
  for (std::size_t next = index + 1; next < map.references.size(); ++next) {
    const engine::GraphMap::Reference& named = map.references[next];
    if (named.first || named.object != unset.object || named.at < unset.end) continue;
    return damaged + bytes.substr(unset.end, named.at - unset.end) + object + bytes.substr(named.at + 4);
  }
  return damaged + bytes.substr(unset.end);
}

// The graph with the 32-bit id at `at` changed.
std::string with_other_id(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^ 1U);
  return bytes;
}

struct Tally {
  int cases = 0;
  int refused = 0;
  int played = 0;
};

// Each damaged graph of `sound`, as the sample or the whole sweep takes them. `outcome` says whether the game played
// it.
void sweep(const std::string& sound, const engine::GraphMap& map, const char* game,
           const std::function<bool(const std::string&)>& outcome) {
  ASSERT_FALSE(map.references.empty());
  ASSERT_FALSE(map.own_ids.empty());
  const std::set<std::size_t> ids(map.own_ids.begin(), map.own_ids.end());
  const std::vector<std::size_t> id_places(ids.begin(), ids.end());
  Tally nulls;
  Tally renumbered;
  const auto take = [&](Tally& tally, const std::string& damaged, const std::string& what) {
    SCOPED_TRACE(what);
    ++tally.cases;
    (outcome(damaged) ? tally.played : tally.refused)++;
  };
  for (const std::size_t index : chosen(map.references.size())) {
    if (::testing::Test::HasFatalFailure()) return;
    take(nulls, with_unset(sound, map, index), fmt::format("reference {} at byte {}", index, map.references[index].at));
  }
  for (const std::size_t index : chosen(id_places.size())) {
    if (::testing::Test::HasFatalFailure()) return;
    take(renumbered, with_other_id(sound, id_places[index]), fmt::format("id at byte {}", id_places[index]));
  }
  fmt::print(
      "{}: {} references, {} table entries; unset: {} cases, {} refused, {} played; other ids: {} cases, {} "
      "refused, {} played\n",
      game, map.references.size(), id_places.size(), nulls.cases, nulls.refused, nulls.played, renumbered.cases,
      renumbered.refused, renumbered.played);
  EXPECT_GT(nulls.refused, 0);
  EXPECT_EQ(renumbered.played, 0) << "a record kept under another id is damage";
}

TEST(SaveSweep, EveryUnsetReferenceOrOtherIdInALabelSaveIsRefusedOrPlaysOn) {
  driver::Player player;
  const std::filesystem::path file = player.services().data_folder / "aatest23.gd";

  // The game of month 150, alone in its file, so that the slot that is played is the one damaged.
  using Slots = std::array<label::GameSave2, label::kManualSlots + 1>;
  const std::string fixture = payload_of(support::fixture("saves/label_v2.gd"), kLabelFormat);
  Slots slots = engine::decode<Slots>(fixture).value();
  for (std::size_t slot = 1; slot < slots.size(); ++slot) slots.at(slot) = {};
  const std::string sound = engine::encode(slots);
  engine::GraphMap map;
  ASSERT_TRUE(engine::decode<Slots>(sound, &map));
  const int month = slots[0].state.tura;

  sweep(sound, map, "label", [&](const std::string& damaged) {
    clear(file);
    EXPECT_FALSE(engine::write_save_file(file, kLabelFormat, damaged));
    label::LabelGame game(player.services());
    if (!label::WCZYTAJ(game, 0)) {
      // A slot is refused alone where the file can still be read past it; where moving an object's fields leaves the
      // slot unreadable as a whole, nothing shows where the next slot begins, and the file is kept aside whole.
      EXPECT_THAT(
          game.requests.InfoPanel.text,
          ::testing::AnyOf("The game in slot 1 is damaged and cannot be loaded. Your other saves are unchanged.",
                           "The file of saved games is damaged. It has been kept as \"aatest23.gd.damaged\"."));
      return false;
    }
    player.play("restart label\ntap \"LOAD\"\nwait 2\ntap choose[0]\nawait \"NEXT ROUND\"");
    EXPECT_EQ(player.label().state.tura, month);
    bots::play_label(player, month + 3);
    EXPECT_EQ(player.label().state.tura, month + 3);
    return true;
  });
}

TEST(SaveSweep, EveryUnsetReferenceOrOtherIdInACompanySaveIsRefusedOrPlaysOn) {
  driver::Player player;
  const std::filesystem::path file = player.services().data_folder / "korvath_zdq11.gd";

  // The game of round 24, alone in its file.
  std::vector<company::GameSave> slots = engine::decode<std::vector<company::GameSave>>(
                                             payload_of(support::fixture("saves/company_v1.gd"), kCompanyFormat))
                                             .value();
  slots.resize(1);
  const std::string sound = slots[0].state;
  engine::GraphMap map;
  ASSERT_TRUE(engine::decode<company::GameManager>(sound, &map));
  const int round = slots[0].round;

  sweep(sound, map, "company", [&](const std::string& damaged) {
    clear(file);
    slots[0].state = damaged;
    EXPECT_FALSE(engine::write_save_file(file, kCompanyFormat, engine::encode(slots)));
    company::CompanyGame game(player.services());
    company::SaveLoad saves(game);
    if (!saves.restore(0)) {
      EXPECT_EQ(saves.problem(), "Nie udało się wczytać gry");
      return false;
    }
    game.preferences().set({{"LastGameCompany", 100}, {"LastGameCompanyNext", 0}, {"LastGameCompanyState", -1}});
    player.play("restart company\ntap \"KONTYNUUJ\"\nawait \"STAN KONTA\"");
    EXPECT_EQ(player.company().state.round, round);
    bots::play_company(player, round + 3);
    EXPECT_EQ(player.company().state.round, round + 3);
    return true;
  });
}

}  // namespace
