#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_platform.h"
#include "label_core/rules/factories.h"
#include "label_core/rules/new_game.h"

namespace support {

// A seeded game of the base campaign in its first month, with an empty data folder of its own.
class LabelFixture : public ::testing::Test {
 protected:
  LabelFixture() { label::start_new_game(game); }

  // Signs the first free performer, or producer, of a star level.
  label::ArtistPtr sign_artist(int stars = 5, bool producer = false) {
    for (const label::ArtistPtr& artist : state.ARTIST.values()) {
      if (artist->CA != stars || artist->producent != producer || artist->wytwornia_id != label::kFree) continue;
      artist->wytwornia_id = label::kSigned;
      artist->To_End = 3;
      return artist;
    }
    throw std::out_of_range("no such artist is free");
  }

  // Adds an album of ten tracks by newly signed artists to the label's albums. Month 0 means still in production.
  label::PlytaPtr add_album(int release_date = 1) {
    label::PlytaPtr album = label::new_album(game);
    album->name = "Album " + std::to_string(album->id);
    album->wykonawca = sign_artist();
    album->producent = sign_artist(5, true);
    album->typ = album->wykonawca->typ;
    album->st = state.studio_1;
    album->release_date = release_date;
    album->quality = album->popularity = 50;
    for (int number = 1; number <= 10; ++number) {
      album->tracklist.push_back(
          std::make_shared<label::Track>(number, "Track " + std::to_string(number), 5, 0, album->wykonawca->name));
    }
    return state.PLYTY_MOJE_WYDANE.set(album->id, album);
  }

  fakes::FakePlatform platform;
  engine::Random& random = platform.services.random;
  label::LabelGame game{platform.services};
  label::QV_GameManager& state = game.state;
  label::Wytwornia& wytwornia = game.label();
};

}  // namespace support
