/*
 * Checks that loading refuses saves no game could have written, and keeps their bytes. A payload
 * that cannot be decoded refuses the whole file, which is set aside under a name ending in
 * ".damaged". One that decodes but holds an impossible record refuses its slot alone, and the file
 * stays in place. The tests get such files by changing bytes of a real payload or by breaking the
 * state before save(), then load them with WCZYTAJ. Other tests hold the opposite side: games at
 * the limits and late games must load.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/archive.h"
#include "engine/files.h"
#include "engine/save_file.h"
#include "label_core/rules/factories.h"
#include "label_core/rules/saves.h"
#include "support/fixtures.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Must match what save() writes, since the tests build files with it that have to be read as far
// as the payload.
constexpr engine::SaveFormat kFormat{.magic = "TCLABEL\n", .version = 2};
constexpr std::size_t kHeader = 28;

class RefusedSaves : public support::LabelFixture {
 protected:
  // Saves a game whose last two chart entries name the same album, the second one under `kMarker`, and gives the
  // payload and where that name starts in it. That entry then holds 24 bytes of counts, whether it is the label's own,
  // the album's number and the video's, which is 0.
  std::pair<std::string, std::size_t> saved_with_marker() {
    const PlytaPtr album = add_album();
    // The album is written out where it first comes up, so the second entry holds only its number,
    // a reference that the tests can alter.
    for (const char* name : {"First: entry", kMarker}) game.month.BoxOffice.emplace_back(name, 1).plyta = album;
    EXPECT_TRUE(save(game, 0));
    std::string payload = engine::read_file(path).value().substr(kHeader);
    const std::size_t at = payload.find(kMarker);
    // The marker must occur once, or offsets counted from it could point into another record.
    EXPECT_EQ(payload.find(kMarker, at + 1), std::string::npos);
    return {std::move(payload), at};
  }

  void expect_refused_and_kept(const std::string& what, const std::string& payload) {
    SCOPED_TRACE(what);
    // A copy set aside by the case before would otherwise answer for this one.
    std::filesystem::remove_all(platform.folder.path());
    std::filesystem::create_directories(platform.folder.path());
    // The result is an error, so false means success. The altered payload gets a proper header,
    // which leaves the payload as the only reason to refuse the file.
    ASSERT_FALSE(engine::write_save_file(path, kFormat, payload));
    // Read before loading, which moves the file aside.
    const std::string file = engine::read_file(path).value();
    // Marks the running game: a load that got partway would overwrite the 77.
    const int month = state.tura = 77;

    EXPECT_FALSE(WCZYTAJ(game, 0));
    EXPECT_EQ(state.tura, month);
    EXPECT_THAT(game.requests.InfoPanel.text, AllOf(HasSubstr("is damaged"), HasSubstr("aatest23.gd.damaged")));
    EXPECT_EQ(engine::read_file(path.string() + ".damaged"), file);
    EXPECT_TRUE(save(game, 1)) << "the next save starts a new file";
  }

  // Saves a sound game in slot 3 and, after `break_it`, one that no game could have written in slot 1, in a folder of
  // their own.
  void save_beside_a_sound_one(const std::function<void()>& break_it) {
    std::filesystem::remove_all(platform.folder.path());
    std::filesystem::create_directories(platform.folder.path());
    // A new game each time, so what one case broke does not carry over into the next.
    start_new_game(game);
    // The sound game is saved first, while the state is whole, and the second save must carry it
    // along. Slots count from 0 here and from 1 in messages, so 2 is slot 3.
    ASSERT_TRUE(save(game, 2));
    break_it();
    ASSERT_TRUE(save(game, 0));
  }

  // The damaged slot is refused alone, and says which it is: the file stays as it is, and the other slots load.
  void expect_slot_refused(const std::string& what) {
    SCOPED_TRACE(what);
    const std::string file = engine::read_file(path).value();
    // Emptied so that the text found below can only come from this load.
    game.requests.InfoPanel = {};
    const int month = state.tura = 77;

    EXPECT_FALSE(WCZYTAJ(game, 0));
    EXPECT_EQ(state.tura, month);
    EXPECT_EQ(game.requests.InfoPanel.text,
              "The game in slot 1 is damaged and cannot be loaded. Your other saves are unchanged.");
    // The sound slot loads from the same file after the refusal, and neither load may write to it.
    EXPECT_TRUE(WCZYTAJ(game, 2));
    EXPECT_EQ(engine::read_file(path), file);
  }

  // The track is needed, as a video without one is refused by itself. With type 0 the video is
  // valid, so a test can break one other thing in it.
  static VideoPtr video_of_type(int type) {
    auto video = std::make_shared<Video>();
    video->track = std::make_shared<Track>(1, "Filmed", 1, type, "Nobody");
    return video;
  }

  static constexpr const char* kMarker = "Second: entry";
  const std::filesystem::path path = SaveLoad2(game).path();
};

// Overwrites the bytes from `at` on, lowest byte first, and leaves the length as it is. The
// product is taken before the shift, so byte 4 of 2^33 is 2^33 >> 32 = 2 and the others are 0.
// at() throws if the number would run past the end.
template <class Number>
void put(std::string& bytes, std::size_t at, Number number) {
  for (std::size_t index = 0; index < sizeof number; ++index)
    bytes.at(at + index) = static_cast<char>(number >> 8 * index);
}

TEST_F(RefusedSaves, AFileThatNoGameWroteIsRefusedWholeAndKeptAside) {
  const auto [sound, at] = saved_with_marker();
  // The marker has 13 characters, so counted from its start the boolean is at 37, the album's
  // number at 38 to 41 and the video's at 42 to 45.
  const std::size_t own = at + std::string_view(kMarker).size() + 24;
  const std::size_t album = own + 1;
  const std::size_t video = album + 4;
  // Confirms the layout first, so a change in what is saved stops the test here instead of letting
  // it alter some other byte.
  ASSERT_EQ(sound.substr(video, 4), std::string(4, '\0'));
  ASSERT_EQ(sound.at(own), '\0');
  ASSERT_EQ(sound.at(album + 3) & 0x80, 0) << "the album has come before";

  // The payload keeps its length in each case. The cases are a reference to a record of another
  // type, a boolean that is neither 0 nor 1, and a length, held in the 8 bytes before the name,
  // far beyond the payload.
  const std::pair<const char*, std::function<void(std::string&)>> cases[] = {
      {"an album where a video belongs", [&](std::string& bytes) { bytes.replace(video, 4, bytes.substr(album, 4)); }},
      {"a boolean of 5", [&](std::string& bytes) { bytes.at(own) = 5; }},
      {"a length of 2^33", [&](std::string& bytes) { put(bytes, at - 8, std::uint64_t{1} << 33); }},
  };
  for (const auto& [what, mutate] : cases) {
    std::string payload = sound;
    mutate(payload);
    expect_refused_and_kept(what, payload);
  }
}

TEST_F(RefusedSaves, AGameWithANullWhereNoGameWritesOneIsRefusedAlone) {
  // Each entry breaks one thing in a game that is otherwise whole. Besides nulls there are flags
  // that promise a record, ids that name no album, and records filed under a key that is not their
  // id.
  for (const auto& forget : std::initializer_list<std::function<void()>>{
           [&] { state.studio_2 = nullptr; },
           [&] { state.VideoProduction = nullptr; },
           [&] { state.PLYTY_MOJE_WYDANE.set(add_album()->id, nullptr); },
           [&] { add_album()->tracklist.push_back(nullptr); },
           [&] { state.StreamList.push_back(nullptr); },
           [&] { state.video_use = true; },
           [&] { state.Tour.use = true; },
           [&] {
             // The video is in use and has its track, so only the album id is out of place.
             state.video_use = true;
             state.VideoProduction = video_of_type(0);
             state.VideoProduction->plytaid = -7;
           },
           [&] { game.AlbumsIDStreams.push_back(-7); },
           [&] { add_album()->wykonawca = nullptr; },
           [&] { add_album()->producent = nullptr; },
           [&] { add_album()->st = nullptr; },
           [&] {
             // A draft from new_album has no studio yet. It may wait in state.plyta as a
             // placeholder, but may not stand among the released albums or, as in the next entry,
             // be marked as in production.
             const PlytaPtr draft = new_album(game);
             state.PLYTY_MOJE_WYDANE.set(draft->id, draft);
           },
           [&] {
             state.PlytaInProductionUse = true;
             state.plyta = new_album(game);
           },
           [&] { state.wytwornia.Video.push_back(std::make_shared<Video>()); },
           [&] { add_album()->singles.push_back(std::make_shared<Video>()); },
           [&] {
             // The flag and the pointer have to agree: a null is accepted while the flag is off,
             // as with the monitor in AGameAtTheEndsOfEachTableLoads.
             state.studio_1->exist_mikser = true;
             state.studio_1->mikser = nullptr;
           },
           [&] {
             state.studio_2->exist = true;
             state.studio_2->realizator = nullptr;
           },
           [&] {
             state.Tour.use = true;
             state.Tour.plyta = new_album(game);
           },
           [&] {
             const PlytaPtr album = add_album();
             // Files the album under its id plus one, though the key and the record's own id must
             // be the same.
             state.PLYTY_MOJE_WYDANE.remove(album->id);
             state.PLYTY_MOJE_WYDANE.set(album->id + 1, album);
           },
           [&] {
             const ArtistPtr artist = add_album()->wykonawca;
             state.ARTIST.remove(artist->id);
             state.ARTIST.set(-artist->id, artist);
           },
       }) {
    save_beside_a_sound_one(forget);
    expect_slot_refused("a missing record");
  }
}

TEST_F(RefusedSaves, AGameWithANumberOutsideTheTableThatItPicksFromIsRefusedAlone) {
  constexpr Count kMost = std::numeric_limits<Count>::max();
  // Indexes are taken just past an end: campaigns count from 0, so 3 is outside, while pre-order
  // tiers count from 1, so 3 is the last and 4 is outside. Running figures take the extremes of
  // their type, where adding to the largest value would overflow.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a campaign of 3", [&] { state.decade = kCampaignCount; }},
      {"a trend of genre 0", [&] { state.genre = 0; }},
      {"a studio of genre 7", [&] { state.studio_3->typ = kMetal + 1; }},
      {"a pre-order tier of 4", [&] { add_album()->PreorderSelect = kPreorderTierCount + 1; }},
      {"a pre-order counted 0 times",
       [&] {
         const PlytaPtr album = add_album();
         album->PreorderSelect = 1;
         album->PreorderCount = 0;
       }},
      {"a track of a video type past the list",
       [&] {
         // The size of the list is the first index outside it; one less still loads.
         add_album()->tracklist.push_back(
             std::make_shared<Track>(1, "Outside", 1, static_cast<int>(state.VideoTypesList.size()), "Nobody"));
       }},
      {"a track of video type -1",
       [&] { add_album()->tracklist.push_back(std::make_shared<Track>(1, "Outside", 1, -1, "Nobody")); }},
      {"a released video of a track of a video type past the list",
       [&] { state.wytwornia.Video.push_back(video_of_type(static_cast<int>(state.VideoTypesList.size()))); }},
      {"a single of a track of video type -1", [&] { add_album()->singles.push_back(video_of_type(-1)); }},
      {"a label level of 0", [&] { state.wytwornia.level = 0; }},
      {"a label level past the last", [&] { state.wytwornia.level = kTopLabelLevel + 1; }},
      {"a tour in a sixth region", [&] { state.Tour.world = static_cast<int>(state.wytwornia.world.size()); }},
      {"a video type too few", [&] { state.VideoTypesList.pop_back(); }},
      {"a specialist candidate too few", [&] { state.EmployerList.pop_back(); }},
      {"an achievement too few", [&] { game.AchievementsList.resize(kAchievementCount - 1); }},
      {"an artist of the largest star level", [&] { state.ARTIST.nth(0)->CA = std::numeric_limits<int>::max(); }},
      {"an album of the lowest popularity", [&] { add_album()->popularity = std::numeric_limits<int>::min(); }},
      {"a track of the largest quality",
       [&] { add_album()->tracklist.front()->quality = std::numeric_limits<int>::max(); }},
      {"a released video of the most views",
       [&] {
         // Type 0 keeps the video itself valid, so the views alone are refused. The later video
         // entries work the same way.
         state.wytwornia.Video.push_back(video_of_type(0));
         state.wytwornia.Video.back()->views = kMost;
       }},
      {"a released video of the most potential",
       [&] {
         state.wytwornia.Video.push_back(video_of_type(0));
         state.wytwornia.Video.back()->allviews = kMost;
       }},
      {"a single that earned the most",
       [&] {
         const PlytaPtr album = add_album();
         album->singles.push_back(video_of_type(0));
         album->singles.back()->cash = kMost;
       }},
      {"a video in production of the fewest views this year",
       [&] { state.VideoProduction->ViewsInThisYear = std::numeric_limits<Count>::min(); }},
      {"a department of the most followers", [&] { state.wytwornia.MarketingDepartment.at(0).followers = kMost; }},
      {"a department of the largest budget", [&] { state.wytwornia.MarketingDepartment.at(3).budget = kMost; }},
      {"a platform of the most followers", [&] { state.spotify.followers = kMost; }},
      {"a platform that won the most followers last month", [&] { state.spotify.LastRoundFollowers = kMost; }},
      {"a platform of the largest budget", [&] { state.spotify.Budget = kMost; }},
      {"a platform that earned the most", [&] { state.spotify.Earnings = kMost; }},
      {"a channel of the most subscribers", [&] { state.yt_subs = kMost; }},
      {"a channel that earned the most", [&] { state.yt_cash = kMost; }},
      {"a channel of the most views", [&] { state.yt_views = kMost; }},
      {"a label of the most cash, which the channel's and the platform's earnings are added to",
       [&] { state.wytwornia.cash = std::numeric_limits<Money>::max(); }},
      {"a released video of the largest rating",
       [&] {
         state.wytwornia.Video.push_back(video_of_type(0));
         state.wytwornia.Video.back()->star = std::numeric_limits<int>::max();
       }},
  };
  for (const auto& [what, break_it] : cases) {
    save_beside_a_sound_one(break_it);
    expect_slot_refused(what);
  }
}

// What a damaged slot holds is kept until a save replaces it, and then in a copy of the file as it was.
TEST_F(RefusedSaves, ADamagedSlotStaysAsItWasReadUntilASaveReplacesIt) {
  save_beside_a_sound_one([&] { state.wytwornia.level = 0; });
  // Reads the file from disk again on each call and gives the slot as encoded bytes, so two calls
  // compare all that is saved of it.
  const auto damaged_slot = [this] {
    SaveLoad2 file(game);
    file.Load();
    EXPECT_TRUE(file.refused(0));
    return engine::encode(file.savedGames.at(0));
  };
  const std::string damaged = damaged_slot();
  // The game in memory is still the broken one. Loading slot 3 replaces it, so the saves below
  // write a sound game.
  ASSERT_TRUE(WCZYTAJ(game, 2));
  state.tura = 77;

  // Rewrites the file for slot 2 and has to carry the damaged slot along, so there is no reason
  // yet to set a copy aside.
  EXPECT_TRUE(save(game, 1));
  EXPECT_EQ(damaged_slot(), damaged);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));

  // Read after slot 2 was added, because the copy kept below is of the file just before slot 1 is
  // replaced.
  const std::string file = engine::read_file(path).value();
  game.requests.InfoPanel = {};
  EXPECT_TRUE(save(game, 0));
  EXPECT_EQ(game.requests.InfoPanel.text,
            "The game in slot 1 was damaged. The file that held it has been kept as \"aatest23.gd.damaged\".");
  EXPECT_EQ(engine::read_file(path.string() + ".damaged"), file);
  EXPECT_TRUE(WCZYTAJ(game, 0));
  EXPECT_EQ(state.tura, 77);
}

TEST_F(RefusedSaves, AGameAtTheEndsOfEachTableLoads) {
  start_new_game(game);
  ASSERT_EQ(state.VideoTypesList.size(), kVideoTypeCount);
  ASSERT_EQ(state.EmployerList.size(), kVideoSpecialist);
  game.AchievementsList.resize(kAchievementCount);
  state.wytwornia.level = kTopLabelLevel;
  // Regions count from 0, so this is the last of five.
  state.Tour.world = static_cast<int>(state.wytwornia.world.size()) - 1;
  state.wytwornia.Video.push_back(video_of_type(kVideoTypeCount - 1));
  state.video_use = true;
  state.VideoProduction = video_of_type(0);
  // A video in production has to name an album that is there, unlike the -7 refused above.
  state.VideoProduction->plytaid = add_album()->id;
  state.Tour.use = true;
  state.Tour.plyta = add_album();
  state.plyta = state.PlytaAward = state.wytwornia.PlytaPromote = new_album(game);  // placeholders, and no studio
  state.studio_2->exist_monitor = false;
  state.studio_2->monitor = nullptr;
  state.wytwornia.zadanie.video = std::make_shared<Video>();  // a views goal drawn while no video is being made
  state.decade = kCampaignCount - 1;
  state.genre = kMetal;
  state.studio_1->typ = kRap;
  add_album()->PreorderSelect = kPreorderTierCount;
  game.AlbumsIDStreams.push_back(add_album()->id);
  add_album()->tracklist.push_back(
      std::make_shared<Track>(1, "Last type", 1, static_cast<int>(state.VideoTypesList.size()) - 1, "Nobody"));
  ASSERT_TRUE(save(game, 0));
  state.tura = 77;
  EXPECT_TRUE(WCZYTAJ(game, 0));
  EXPECT_EQ(state.decade, kCampaignCount - 1);
  EXPECT_EQ(state.wytwornia.level, kTopLabelLevel);
}

// The bounds on saved numbers lie far above the longest game that the bots play.
TEST_F(RefusedSaves, ALateGameOfTheBotsLoads) {
  std::filesystem::copy_file(support::fixture("fuzz/label_save/month_701.gd"), path);
  SaveLoad2 file(game);
  // Load() answers for the file as a whole, so each used slot is also asked about below.
  ASSERT_TRUE(file.Load());
  int used = 0;
  for (int slot = 0; slot < std::ssize(file.savedGames); ++slot) {
    // Empty slots are passed over, and counting the used ones keeps the test from passing on a
    // file without games.
    if (!file.savedGames.at(static_cast<std::size_t>(slot)).used()) continue;
    ++used;
    EXPECT_FALSE(file.refused(slot)) << slot;
  }
  EXPECT_GT(used, 0);
}

TEST_F(RefusedSaves, AFileOfATerabyteIsNotReadAndTheGameStarts) {
  // A sound save comes first, so the size is the only thing out of order in the file.
  ASSERT_TRUE(save(game, 2));
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // sparse: it takes no room on the disk

  EXPECT_FALSE(prepare_saves(game));
  EXPECT_THAT(game.requests.InfoPanel.text, HasSubstr("aatest23.gd.damaged"));
  // The file is set aside at its full size, which frees the path for the save below.
  EXPECT_EQ(std::filesystem::file_size(path.string() + ".damaged"), std::uintmax_t{1} << 40);
  EXPECT_TRUE(save(game, 0));
}

}  // namespace
}  // namespace label
