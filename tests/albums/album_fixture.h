#pragma once

#include <gmock/gmock.h>

#include "stages/label_albums.h"
#include "support/label_fixture.h"

namespace label {

// A new label with an album just begun by two artists of three stars, the most that the market offers it.
class AlbumTest : public support::LabelFixture {
 protected:
  static constexpr std::int64_t kLow = -1'000'000'000'000;
  static constexpr std::int64_t kHigh = 1'000'000'000'000;

  // Makes all further draws give one end of their range.
  void always_draw(std::int64_t end) {
    random = engine::Random(1);
    for (int draw = 0; draw < 400; ++draw) random.script({end});
  }

  std::vector<std::string> headers() const {
    std::vector<std::string> found;
    for (const QV_Message& message : state.Messages.values()) found.push_back(message.header);
    return found;
  }

  Plyta& album = *stages::start_album(game);
  Artist& performer = *album.wykonawca;
  Artist& producer = *album.producent;
  Studio& studio = *state.studio_1;
};

}  // namespace label
