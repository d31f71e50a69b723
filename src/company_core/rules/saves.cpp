#include "company_core/rules/saves.h"

#include <algorithm>
#include <utility>

#include "engine/archive.h"
#include "engine/files.h"
#include "engine/save_file.h"

namespace company {
namespace {

constexpr engine::SaveFormat kFormat{.magic = "TCGAMES\n", .version = 1};
constexpr auto kFileName = "korvath_zdq11.gd";
constexpr auto kLastGameKey = "LastGameCompany";
constexpr int kLastGameBase = 100;
constexpr auto kSaveFailed = "Nie udało się zapisać gry";

// The size of a slot's state is a good guess at the next one's, since a game grows slowly.
GameSave snapshot(const CompanyGame& game, std::size_t expected_bytes) {
  const GameManager& state = game.state;
  return {.data_zapisu = game.services().device.date_and_time(),
          .game_name = state.GameType.name,
          .skill = state.GameType.skill,
          .company_name = state.my_company().name,
          .company_logo = state.my_company().logo,
          .money = state.money,
          .round = state.round,
          .state = engine::encode(state, expected_bytes)};
}

std::optional<std::vector<GameSave>> decode_slots(const engine::SaveContent& content) {
  if (content.status != engine::SaveStatus::kOk) return std::nullopt;
  return engine::decode<std::vector<GameSave>>(content.payload());
}

// Encodes as the list of slots with one replaced or added at the end, but copies none of them.
struct SlotsWith {
  const std::vector<GameSave>& slots;
  std::size_t at;
  const GameSave& slot;

  std::size_t count() const { return std::max(slots.size(), at + 1); }
  const GameSave& operator[](std::size_t index) const { return index == at ? slot : slots[index]; }
  std::size_t expected_bytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < count(); ++index) bytes += (*this)[index].state.size() + 1024;
    return bytes;
  }

  template <class A>
  void save(A& a) const {
    a(cereal::make_size_tag(static_cast<cereal::size_type>(count())));
    for (std::size_t index = 0; index < count(); ++index) a((*this)[index]);
  }
};

}  // namespace

SaveLoad::SaveLoad(CompanyGame& game) : game_(game) { Load(); }

std::filesystem::path SaveLoad::path() const { return game_.services().data_folder / kFileName; }

std::optional<int> SaveLoad::last_slot() const {
  const int stored = game_.preferences().get(kLastGameKey);
  if (stored < kLastGameBase || !holds(stored - kLastGameBase)) return std::nullopt;
  return stored - kLastGameBase;
}

void SaveLoad::Load() {
  file_in_the_way_ = false;
  const engine::SaveContent content = engine::read_save_file(path(), kFormat);
  // Saving reads the file afresh, and usually finds what was read when the picker opened.
  if (content.status == engine::SaveStatus::kOk && content.checksum == slots_checksum_) return;
  slots_.clear();
  slots_checksum_.reset();
  if (content.status == engine::SaveStatus::kMissing) return;
  if (auto slots = decode_slots(content)) {
    slots_ = std::move(*slots);
    slots_checksum_ = content.checksum;
    return;
  }

  problem_ = content.status == engine::SaveStatus::kNewer ? "Zapisane gry pochodzą z nowszej wersji programu."
                                                          : "Nie udało się odczytać zapisanych gier.";
  const auto kept = engine::set_aside(path());
  file_in_the_way_ = !kept;
  if (kept) problem_ += " Plik został zachowany jako " + kept->filename().string() + ".";
}

bool SaveLoad::Save(int chosen_slot) {
  Load();
  if (file_in_the_way_ || (full() && !holds(chosen_slot))) return succeeded(false, kSaveFailed);

  const int slot = full() ? chosen_slot : static_cast<int>(slots_.size());
  std::size_t largest = 0;
  for (const GameSave& each : slots_) largest = std::max(largest, each.state.size());
  GameSave written_slot = snapshot(game_, largest);
  const SlotsWith slots{slots_, static_cast<std::size_t>(slot), written_slot};
  const std::string payload = engine::encode(slots, slots.expected_bytes());
  std::uint64_t checksum = 0;
  const bool written = !engine::write_save_file(path(), kFormat, payload, &checksum);
  if (written) {
    if (!full()) slots_.emplace_back();
    slots_[static_cast<std::size_t>(slot)] = std::move(written_slot);
    slots_checksum_ = checksum;
    game_.preferences().set(kLastGameKey, kLastGameBase + slot);
  }
  return succeeded(written, kSaveFailed);
}

bool SaveLoad::restore(int slot) {
  std::optional<GameManager> state;
  if (holds(slot)) state = engine::decode<GameManager>(slots_[static_cast<std::size_t>(slot)].state);
  if (state) {
    game_.state = std::move(*state);
    game_.requests = Requests{};
  }
  return succeeded(state.has_value(), "Nie udało się wczytać gry");
}

bool SaveLoad::succeeded(bool success, const char* complaint) {
  problem_ = success ? "" : complaint;
  return success;
}

}  // namespace company
