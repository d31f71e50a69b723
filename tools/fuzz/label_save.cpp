// The label game's save, read as a game reads it. Each slot loads as a whole game, which is written back and then
// played on through every panel, or the file is refused.
#include <cstdint>

#include "fakes/fake_platform.h"
#include "fuzz/fuzzed_save.h"
#include "fuzz/played_on.h"
#include "label_core/rules/saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fakes::FakePlatform platform;  // afresh, so that an input plays alike whatever came before it
  app::Program program(platform.services, app::GameKind::kLabel);
  label::LabelGame& game = program.label;
  const std::filesystem::path file = label::SaveLoad2(game).path();
  for (int slot = 0; slot <= label::kAutosaveSlot; ++slot) {
    // The input afresh for each slot, since the months played before may have written the autosave.
    if (!fuzz::write_save(file, "TCLABEL\n", data, size)) return 0;
    label::SaveLoad2 saves(game);
    if (!saves.Load()) return 0;
    if (!saves.savedGames.at(static_cast<std::size_t>(slot)).used() || !label::WCZYTAJ(game, slot)) continue;
    label::save(game, slot);
    fuzz::play_label_on(program, fuzz::kMonthsPlayed);
  }
  return 0;
}
