#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "label_core/rules/new_game.h"
#include "stages/label_albums.h"

namespace label {

// A new label with an album just begun by two artists of seven stars.
class AlbumTest : public testing::Test {
 protected:
  static constexpr std::int64_t kLow = -1'000'000'000'000;
  static constexpr std::int64_t kHigh = 1'000'000'000'000;

  AlbumTest() {
    start_new_game(game);
    album = stages::start_album(game);
  }

  // Makes all further draws give one end of their range.
  void always_draw(std::int64_t end) {
    game.random() = engine::Random(1);
    for (int draw = 0; draw < 400; ++draw) game.random().script({end});
  }

  std::vector<std::string> headers() const {
    std::vector<std::string> found;
    for (const QV_Message& message : game.state.Messages.values()) found.push_back(message.header);
    return found;
  }

  fakes::FakePlatform platform;
  LabelGame game{platform.services};
  PlytaPtr album;
};

}  // namespace label
