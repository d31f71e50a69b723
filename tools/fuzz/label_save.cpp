// The label game's save as the file holds it after its header. Each slot loads as a whole game, which the next save
// writes back, or the file is refused.
#include <cstdint>
#include <string_view>

#include "engine/save_file.h"
#include "fakes/fake_platform.h"
#include "label_core/rules/saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fakes::FakePlatform platform;
  label::LabelGame game(platform.services);
  const std::filesystem::path file = label::SaveLoad2(game).path();
  for (const auto& left_over : std::filesystem::directory_iterator(platform.folder.path())) {
    std::filesystem::remove_all(left_over);  // files set aside by the last run
  }
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  if (engine::write_save_file(file, {.magic = "TCLABEL\n", .version = 1}, payload)) std::abort();
  label::SaveLoad2 saves(game);
  if (!saves.Load()) return 0;
  int loaded = -1;
  for (int slot = 0; slot <= label::kAutosaveSlot; ++slot) {
    if (saves.savedGames.at(static_cast<std::size_t>(slot)).used() && label::WCZYTAJ(game, slot)) loaded = slot;
  }
  if (loaded >= 0) label::save(game, loaded);
  return 0;
}
