// The company game's save, read as a game reads it. Each slot loads as a whole game, which the next save
// writes back, or it is refused.
#include <cstdint>
#include <string_view>

#include "company_core/rules/saves.h"
#include "engine/save_file.h"
#include "fakes/fake_platform.h"

// An input is a file from its version on, which the checksum before it would keep a mutation from reaching; the size
// of the payload that follows the version is written afresh.
constexpr std::size_t kVersionAndSize = 12;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fakes::FakePlatform platform;
  company::CompanyGame game(platform.services);
  const std::filesystem::path file = company::SaveLoad(game).path();
  for (const auto& left_over : std::filesystem::directory_iterator(platform.folder.path())) {
    std::filesystem::remove_all(left_over);  // files set aside by the last run
  }
  if (size < kVersionAndSize) return 0;
  std::uint32_t version = 0;
  for (std::size_t at = 0; at < sizeof version; ++at) version |= std::uint32_t{data[at]} << (8 * at);
  const std::string_view payload(reinterpret_cast<const char*>(data) + kVersionAndSize, size - kVersionAndSize);
  if (engine::write_save_file(file, {.magic = "TCGAMES\n", .version = version}, payload)) std::abort();
  company::SaveLoad saves(game);
  for (int slot = 0; slot < std::ssize(saves.savedGames()); ++slot) {
    if (saves.restore(slot)) (void)saves.Save(slot);
  }
  return 0;
}
