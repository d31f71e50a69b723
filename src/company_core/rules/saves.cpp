#include "company_core/rules/saves.h"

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

GameSave snapshot(const CompanyGame& game) {
  const GameManager& state = game.state;
  return {.data_zapisu = game.services().device.date_and_time(),
          .game_name = state.GameType.name,
          .skill = state.GameType.skill,
          .company_name = state.my_company().name,
          .company_logo = state.my_company().logo,
          .money = state.money,
          .round = state.round,
          .state = engine::encode(state)};
}

std::optional<std::vector<GameSave>> decode_slots(const engine::SaveContent& content) {
  if (content.status != engine::SaveStatus::kOk) return std::nullopt;
  return engine::decode<std::vector<GameSave>>(content.payload);
}

}  // namespace

SaveLoad::SaveLoad(CompanyGame& game) : game_(game) { Load(); }

std::filesystem::path SaveLoad::path() const { return game_.services().data_folder / kFileName; }

std::optional<int> SaveLoad::last_slot() const {
  const int stored = game_.preferences().get(kLastGameKey);
  if (stored < kLastGameBase || !holds(stored - kLastGameBase)) return std::nullopt;
  return stored - kLastGameBase;
}

void SaveLoad::Load() {
  slots_.clear();
  file_in_the_way_ = false;
  const engine::SaveContent content = engine::read_save_file(path(), kFormat);
  if (content.status == engine::SaveStatus::kMissing) return;
  if (auto slots = decode_slots(content)) {
    slots_ = std::move(*slots);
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

  std::vector<GameSave> slots = slots_;
  const int slot = full() ? chosen_slot : static_cast<int>(slots.size());
  if (!full()) slots.emplace_back();
  slots[static_cast<std::size_t>(slot)] = snapshot(game_);

  const bool written = !engine::write_save_file(path(), kFormat, engine::encode(slots));
  if (written) {
    slots_ = std::move(slots);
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
