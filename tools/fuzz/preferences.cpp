// The preferences file, read as a game reads it at its start, then changed once.
#include "engine/preferences.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fakes/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fakes::TemporaryFolder folder;
  for (const auto& left_over : std::filesystem::directory_iterator(folder.path())) {
    std::filesystem::remove_all(left_over);  // files set aside by the last run
  }
  const std::filesystem::path file = folder.path() / "preferences.txt";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::Preferences preferences(file);
  for (const char* key : {"LastGame", "BESTSCORE", "C4", "ID", "LastGameCompany", "kampanie"}) {
    if (preferences.has(key)) preferences.get(key);
  }
  preferences.set("LastGame", 1);
  return 0;
}
