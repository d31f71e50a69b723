// The company game's save as the file holds it after its header. Each slot loads as a whole game, which the next save
// writes back, or it is refused.
#include <cstdint>
#include <string_view>

#include "company_core/rules/saves.h"
#include "engine/save_file.h"
#include "fakes/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fakes::FakePlatform platform;
  company::CompanyGame game(platform.services);
  const std::filesystem::path file = company::SaveLoad(game).path();
  for (const auto& left_over : std::filesystem::directory_iterator(platform.folder.path())) {
    std::filesystem::remove_all(left_over);  // files set aside by the last run
  }
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  if (engine::write_save_file(file, {.magic = "TCGAMES\n", .version = 1}, payload)) std::abort();
  company::SaveLoad saves(game);
  for (int slot = 0; slot < std::ssize(saves.savedGames()); ++slot) {
    if (saves.restore(slot)) (void)saves.Save(slot);
  }
  return 0;
}
