#include "label_core/rules/save_slots.h"

#include <algorithm>
#include <utility>

#include "engine/archive.h"
#include "engine/files.h"
#include "engine/save_file.h"

namespace label {
namespace {

constexpr engine::SaveFormat kFormat{.magic = "TCLABEL\n", .version = 1};

}  // namespace

bool SaveLoad2::Load() {
  savedGames = {};
  engine::SaveContent content = engine::read_save_file(path(), kFormat);
  if (content.status == engine::SaveStatus::kMissing) return true;
  if (content.status == engine::SaveStatus::kOk) {
    if (auto slots = engine::decode<decltype(savedGames)>(content.payload())) {
      savedGames = std::move(*slots);
      return true;
    }
    content.status = engine::SaveStatus::kDamaged;
  }

  const std::optional<std::filesystem::path> kept = engine::set_aside(path());
  const std::string outcome = kept ? "It has been kept as \"" + kept->filename().string() + "\"."
                                   : "It could not be moved aside, so no game can be saved.";
  game_.show_message("The file of saved games is " + std::string(engine::describe(content.status)) + ". " + outcome);
  return kept.has_value();
}

bool SaveLoad2::Save() {
  const std::error_code error = engine::write_save_file(path(), kFormat, engine::encode(savedGames));
  if (error) game_.show_message("Saving failed (" + error.message() + "). Your earlier saves are unchanged.");
  return !error;
}

std::filesystem::path SaveLoad2::path() const { return game_.services().data_folder / "aatest23.gd"; }

bool SaveLoad2::any_used() const { return std::ranges::any_of(savedGames, &GameSave2::used); }

}  // namespace label
