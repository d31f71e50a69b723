// The label game's save, read as a game reads it. Each slot loads as a whole game, which the next save
// writes back, or the file is refused.
#include <cstdint>

#include "fakes/fake_platform.h"
#include "fuzz/fuzzed_save.h"
#include "label_core/rules/saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fakes::FakePlatform platform;
  label::LabelGame game(platform.services);
  const std::filesystem::path file = label::SaveLoad2(game).path();
  if (!fuzz::write_save(file, "TCLABEL\n", data, size)) return 0;
  label::SaveLoad2 saves(game);
  if (!saves.Load()) return 0;
  int loaded = -1;
  for (int slot = 0; slot <= label::kAutosaveSlot; ++slot) {
    if (saves.savedGames.at(static_cast<std::size_t>(slot)).used() && label::WCZYTAJ(game, slot)) loaded = slot;
  }
  if (loaded >= 0) label::save(game, loaded);
  return 0;
}
