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
  if (!fuzz::write_save(file, "TCLABEL\n", data, size)) return 0;
  label::SaveLoad2 saves(game);
  if (!saves.Load()) return 0;
  bool played = false;
  for (int slot = 0; slot <= label::kAutosaveSlot; ++slot) {
    if (!saves.savedGames.at(static_cast<std::size_t>(slot)).used()) continue;
    // The input afresh once a game has been played, since its months may have written the autosave.
    if (played) fuzz::write_save(file, "TCLABEL\n", data, size);
    if (!label::WCZYTAJ(game, slot)) continue;
    label::save(game, slot);
    fuzz::play_label_on(program, fuzz::kMonthsPlayed);
    played = true;
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  return fuzz::mutate_save(data, size, max_size, seed);
}
