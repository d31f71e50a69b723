/*
 * Joins a name onto the test directory that the build compiles in.
 */
#include "support/fixtures.h"

namespace support {

std::filesystem::path fixture(std::string_view name) { return std::filesystem::path(TUNECREST_TESTS_DIR) / name; }

}  // namespace support
