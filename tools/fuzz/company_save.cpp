// The company game's save, read as a game reads it. Each slot loads as a whole game, which the next save
// writes back, or it is refused.
#include <cstdint>

#include "company_core/rules/saves.h"
#include "fakes/fake_platform.h"
#include "fuzz/fuzzed_save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fakes::FakePlatform platform;
  company::CompanyGame game(platform.services);
  const std::filesystem::path file = company::SaveLoad(game).path();
  if (!fuzz::write_save(file, "TCGAMES\n", data, size)) return 0;
  company::SaveLoad saves(game);
  for (int slot = 0; slot < std::ssize(saves.savedGames()); ++slot) {
    if (saves.restore(slot)) (void)saves.Save(slot);
  }
  return 0;
}
