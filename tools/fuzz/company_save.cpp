// The company game's save, read as a game reads it. Each slot loads as a whole game, which is written back and then
// played on through every panel, or it is refused.
#include <cstdint>

#include "company_core/rules/saves.h"
#include "fakes/fake_platform.h"
#include "fuzz/fuzzed_save.h"
#include "fuzz/played_on.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fakes::FakePlatform platform;  // afresh, so that an input plays alike whatever came before it
  app::Program program(platform.services, app::GameKind::kCompany);
  company::CompanyGame& game = program.company;
  const std::filesystem::path file = company::SaveLoad(game).path();
  if (!fuzz::write_save(file, "TCGAMES\n", data, size)) return 0;
  company::SaveLoad saves(game);
  for (int slot = 0; slot < std::ssize(saves.savedGames()); ++slot) {
    if (!saves.restore(slot)) continue;
    (void)saves.Save(slot);
    fuzz::play_company_on(program, fuzz::kMonthsPlayed);
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  return fuzz::mutate_save(data, size, max_size, seed);
}
