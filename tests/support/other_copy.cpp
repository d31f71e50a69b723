/*
 * Takes the lock in the constructor; the thread, a later member, starts with it held and is joined
 * before it goes.
 */
#include "support/other_copy.h"

#include <gtest/gtest.h>

#include <chrono>

namespace support {

OtherCopy::OtherCopy(const std::filesystem::path& file, std::optional<std::string> writes)
    : lock_(std::in_place, file, engine::FileLock::Mode::kExclusive), writer_([this, file, writes = std::move(writes)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (writes) {
          EXPECT_FALSE(engine::replace_file(file, *writes));
        }
        // Released after the write, so the next holder finds the new content.
        lock_.reset();
      }) {}

}  // namespace support
