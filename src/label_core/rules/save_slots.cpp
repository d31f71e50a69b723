#include "label_core/rules/save_slots.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/archive.h"
#include "engine/files.h"
#include "engine/save_file.h"
#include "engine/secure_random.h"

namespace label {
namespace {

constexpr engine::SaveFormat kFormat{.magic = "TCLABEL\n", .version = 2};
constexpr std::uint32_t kWithoutSecrets = 1;

// A record of a file written before games had secrets.
struct GameSaveWithoutSecret : GameSave2 {
  GameSaveWithoutSecret() { HoldsSecret = false; }
};

// Gives every used slot a secret of its own.
// The slots, each read apart: one that holds an unset link or a record under another id is not sound.
using Slots = engine::ReadApart<GameSave2, kManualSlots + 1>;

// Gives every used slot a secret of its own.
std::optional<Slots> upgraded(std::string_view payload) {
  auto old = engine::decode<engine::ReadApart<GameSaveWithoutSecret, kManualSlots + 1>>(payload);
  if (!old) return std::nullopt;
  Slots slots;
  slots.sound = old->sound;
  for (std::size_t at = 0; at < slots.values.size(); ++at) {
    GameSave2& slot = slots.values.at(at);
    slot = std::move(old->values.at(at));
    slot.HoldsSecret = true;
    if (slot.used()) engine::fill_securely(slot.state.GameSecret);
  }
  return slots;
}

constexpr auto kFileName = "aatest23.gd";

// `in_use` says what another program holding the lock of `file` is doing.
std::string cause_of(std::error_code error, std::string_view in_use, const std::filesystem::path& file) {
  switch (engine::fault_of(error)) {
    case engine::WriteFault::kDiskFull:
      return "the disk is full";
    case engine::WriteFault::kFolderNotWritable:
      return "the data folder cannot be written to";
    case engine::WriteFault::kInUse:
      return std::string(in_use);
    case engine::WriteFault::kLockInTheWay:
      return "\"" + engine::FileLock::file_of(file.filename()).string() + "\" in the data folder is not a plain file";
    case engine::WriteFault::kLockNotOpened:
      return "\"" + engine::FileLock::file_of(file.filename()).string() + "\" in the data folder cannot be opened";
    case engine::WriteFault::kOther:
      break;
  }
  return error.message();
}

// The archive refuses an unset link where a game never leaves one (engine/links.h), but the album being planned and
// the video being made may be placeholders until production begins: then the album is one of the label's, and the
// video has a track. The video names its album by id, and so does the streaming platform, and the rules look those up
// unchecked.
bool whole(const GameSave2& slot) {
  const QV_GameManager& state = slot.state;
  return !slot.used() ||
         ((!state.PlytaInProductionUse || state.PLYTY_MOJE_WYDANE.get(state.plyta->id) == state.plyta) &&
          (!state.video_use || (state.VideoProduction->track != nullptr &&
                                state.PLYTY_MOJE_WYDANE.contains(state.VideoProduction->plytaid))) &&
          std::ranges::all_of(slot.AlbumsIDStreams, [&](int id) { return state.PLYTY_MOJE_WYDANE.contains(id); }));
}

// Numbers that the rules take as a position in a fixed table, or multiply and divide by, and that a game keeps within
// them; and the lists that the rules reach at fixed positions, which every game makes whole.
bool in_range(const GameSave2& slot) {
  const QV_GameManager& state = slot.state;
  const auto within = [](auto number, auto least, auto most) { return number >= least && number <= most; };
  const auto video_types = std::ssize(state.VideoTypesList);
  const auto type_known = [&](const TrackPtr& track) {
    return track == nullptr || within(track->type, 0, video_types - 1);
  };
  const auto video_in_range = [&](const VideoPtr& video) { return video == nullptr || type_known(video->track); };
  const auto album_in_range = [&](const PlytaPtr& album) {
    // The copies of a pre-order are divided by its count, which starts at 1.
    return album->PreorderSelect <= kPreorderTierCount && (album->PreorderSelect < 1 || album->PreorderCount >= 1) &&
           std::ranges::all_of(album->tracklist, type_known) && std::ranges::all_of(album->singles, video_in_range);
  };
  const auto all_in_range = [&](const auto& albums) { return std::ranges::all_of(albums, album_in_range); };
  const Wytwornia& label = state.wytwornia;
  return !slot.used() ||
         (within(state.decade, 0, kCampaignCount - 1) && within(state.genre, kRap, kMetal) &&
          within(label.level, 1, kTopLabelLevel) && within(state.Tour.world, 0, std::ssize(label.world) - 1) &&
          video_types >= kVideoTypeCount && std::ssize(state.EmployerList) >= kVideoSpecialist &&
          (!slot.NewSave || std::ssize(slot.AchievementsList) >= kAchievementCount) &&
          std::ranges::all_of(std::array{state.studio_1, state.studio_2, state.studio_3},
                              [&](const StudioPtr& studio) { return within(studio->typ, kRap, kMetal); }) &&
          all_in_range(std::array{state.plyta, state.PlytaAward, slot.p}) &&
          all_in_range(state.PLYTY_MOJE_WYDANE.values()) && all_in_range(state.PLYTY_TEMP.values()) &&
          std::ranges::all_of(label.Video, video_in_range) &&
          std::ranges::all_of(std::array{state.VideoProduction, label.VideoPromote, label.zadanie.video},
                              video_in_range));
}

// A game keeps the star levels, skills and popularity of its artists, the qualities, stages and marketing of its albums
// and tracks, and the ratings of its videos to a few hundred at most; a file may hold anything. Within this bound no
// product that the rules form of them, such as an album's reach or a video's views, leaves its width.
constexpr int kLargestFactor = 100'000;
// The running totals of the video channel, the marketing departments and the streaming platform, and their budgets,
// stay far below this in the longest game. Within it, what the rules draw from them, such as a platform's share of
// its budget or the followers of a goal's months, and what a game's length adds to them stay within their width.
constexpr Count kLargestTotal = Count{1} << 52;
// The label's cash, which those totals are added to, keeps room for many of them.
constexpr Money kLargestCash = Money{1} << 60;

bool factors_bounded(const GameSave2& slot) {
  const QV_GameManager& state = slot.state;
  const auto small = [](int number) { return number >= -kLargestFactor && number <= kLargestFactor; };
  const auto artist_small = [&](const ArtistPtr& artist) {
    return artist == nullptr ||
           std::ranges::all_of(std::array{artist->CA, artist->PA, artist->popularity, artist->record, artist->video,
                                          artist->live, artist->awardSkill, artist->speed},
                               small);
  };
  const auto track_small = [&](const TrackPtr& track) { return track == nullptr || small(track->quality); };
  const auto total_small = [](Count total) { return total >= -kLargestTotal && total <= kLargestTotal; };
  const auto video_small = [&](const VideoPtr& video) {
    return video == nullptr || (small(video->star) && track_small(video->track) &&
                                std::ranges::all_of(std::array{video->views, video->allviews, video->cash,
                                                               video->LastRoundViews, video->ViewsInThisYear},
                                                    total_small));
  };
  const auto department_small = [&](const Marketing& department) {
    return total_small(department.followers) && total_small(department.budget);
  };
  const Spotify& platform = state.spotify;
  const auto album_small = [&](const PlytaPtr& album) {
    return album == nullptr ||
           (std::ranges::all_of(std::array{album->quality, album->popularity, album->marketing, album->stan}, small) &&
            artist_small(album->wykonawca) && artist_small(album->producent) &&
            std::ranges::all_of(album->tracklist, track_small) && std::ranges::all_of(album->singles, video_small));
  };
  const auto all = [](const auto& records, const auto& bounded) { return std::ranges::all_of(records, bounded); };
  return !slot.used() ||
         (state.wytwornia.cash >= -kLargestCash && state.wytwornia.cash <= kLargestCash &&
          all(std::array{state.yt_subs, state.yt_cash, state.yt_views, platform.followers, platform.LastRoundFollowers,
                         platform.Budget, platform.Earnings},
              total_small) &&
          all(state.wytwornia.MarketingDepartment, department_small) && all(state.ARTIST.values(), artist_small) &&
          all(state.ARTIST_RAP.values(), artist_small) && all(state.PRODUCENT_RAP.values(), artist_small) &&
          all(std::array{state.plyta, state.PlytaAward, slot.p}, album_small) &&
          all(state.PLYTY_MOJE_WYDANE.values(), album_small) && all(state.PLYTY_TEMP.values(), album_small) &&
          all(state.StreamList, track_small) && all(state.wytwornia.Video, video_small) &&
          all(std::array{state.VideoProduction, state.wytwornia.VideoPromote, state.wytwornia.zadanie.video},
              video_small));
}

// As the player knows the slot: the cards count from 1.
std::string slot_name(int slot) {
  return slot == kAutosaveSlot ? "The autosave" : "The game in slot " + std::to_string(slot + 1);
}

}  // namespace

std::string save_failure(std::error_code error, bool had_saves) {
  return "Saving failed: " + cause_of(error, "another copy of the game is saving to the same file", kFileName) + "." +
         (had_saves ? " Your earlier saves are unchanged." : "");
}

std::string preferences_trouble(const engine::Preferences::Trouble& trouble) {
  using Kind = engine::Preferences::Trouble::Kind;
  switch (trouble.kind) {
    case Kind::kSetAside:
      if (!trouble.lines_kept) {
        return "The preferences file could not be read. It has been kept as \"" + trouble.kept.filename().string() +
               "\".";
      }
      return "The preferences file was damaged. It has been kept as \"" + trouble.kept.filename().string() +
             "\", and all that could be read from it still holds.";
    case Kind::kInTheWay:
      return "The preferences file is damaged and could not be moved aside, so no preference can be stored.";
    case Kind::kNotMended:
      return "The preferences file is damaged, and it could not be mended: " +
             cause_of(trouble.cause, "another program has kept the preferences file in use for too long",
                      trouble.file) +
             ". All that could be read from it still holds, and the file has been left as it is.";
    case Kind::kFolder:
      return "There is a folder where the preferences file should be, so no preference can be stored.";
    case Kind::kNotStored:
      return "The preferences could not be stored: " +
             cause_of(trouble.cause, "another program has kept the preferences file in use for too long",
                      trouble.file) +
             ". They hold until the game is closed.";
  }
  return {};
}

bool SaveLoad2::lock() {
  lock_.emplace(path(), engine::FileLock::Mode::kExclusive);
  if (lock_->held()) return true;
  const std::error_code error = lock_->error();
  lock_.reset();
  lock_refused_ = true;
  // A damaged file in the way matters more, and Load() tells it.
  if (Load()) tell_failure(error);
  return false;
}

void SaveLoad2::tell_failure(std::error_code error) const { game_.show_message(save_failure(error, had_saves_)); }

void SaveLoad2::tell_refused(int slot) const {
  game_.show_message(slot_name(slot) + " is damaged and cannot be loaded. Your other saves are unchanged.");
}

bool SaveLoad2::Load() {
  savedGames = {};
  refused_ = {};
  had_saves_ = false;
  using engine::LockStance;
  const LockStance stance = lock_           ? LockStance::kHeld
                            : lock_refused_ ? LockStance::kTakeWithoutWaiting
                                            : LockStance::kTake;
  bool old = false;
  std::optional<Slots> slots;
  const engine::SaveReading reading =
      engine::read_save_file(path(), kFormat, stance, [&](const engine::SaveContent& content) {
        old = content.version == kWithoutSecrets;
        slots = old ? upgraded(content.payload()) : engine::decode<Slots>(content.payload());
        return slots.has_value();
      });
  if (reading.status == engine::SaveStatus::kMissing) return true;
  if (reading.status == engine::SaveStatus::kOk && slots) {
    if (old && !lock_ && !lock_refused_) {
      // The new secrets are written at once, so that they stay the games' own, and under the lock, or a save that
      // another copy made since the file was read would be lost.
      lock_.emplace(path(), engine::FileLock::Mode::kExclusive);
      if (lock_->held()) {
        const bool loaded = Load();
        lock_.reset();
        return loaded;
      }
      lock_.reset();
    }
    savedGames = std::move(slots->values);
    // A slot that no game could have written is kept as it is, for the others stay sound.
    for (std::size_t slot = 0; slot < savedGames.size(); ++slot) {
      const GameSave2& game = savedGames.at(slot);
      refused_.at(slot) = !slots->sound.at(slot) || !whole(game) || !in_range(game) || !factors_bounded(game);
    }
    replaces_refused_.reset();
    had_saves_ = any_used();
    // Should that fail, the file stays as it was.
    if (old && lock_) static_cast<void>(engine::write_save_file(path(), kFormat, engine::encode(savedGames)));
    return true;
  }

  std::string outcome = "It could not be moved aside, so no game can be saved.";
  if (reading.kept) {
    outcome = "It has been kept as \"" + reading.kept->filename().string() + "\".";
  } else if (reading.lock_error == engine::kFileInUse) {
    outcome = "Another copy of the game is using it, so it has been left as it is.";
  } else if (reading.lock_error == engine::kLockInTheWay || reading.lock_error == engine::kLockNotOpened) {
    outcome =
        "It could not be moved aside, as " + cause_of(reading.lock_error, "", kFileName) + ", so no game can be saved.";
  }
  game_.show_message("The file of saved games is " + std::string(engine::describe(reading.status)) + ". " + outcome);
  return reading.kept.has_value();
}

void SaveLoad2::put(int slot, GameSave2 record) {
  if (refused(slot)) replaces_refused_ = slot;
  refused_.at(static_cast<std::size_t>(slot)) = false;
  savedGames.at(static_cast<std::size_t>(slot)) = std::move(record);
}

bool SaveLoad2::Save() {
  // A damaged slot that is written over goes on in a copy of the file as it was.
  std::optional<std::filesystem::path> kept;
  const std::error_code error = engine::write_save_file(path(), kFormat, engine::encode(savedGames), nullptr,
                                                        replaces_refused_ ? &kept : nullptr);
  if (error) tell_failure(error);
  if (!error && kept && replaces_refused_) {
    game_.show_message(slot_name(*replaces_refused_) + " was damaged. The file that held it has been kept as \"" +
                       kept->filename().string() + "\".");
  }
  if (!error) replaces_refused_.reset();
  return !error;
}

std::filesystem::path SaveLoad2::path() const { return game_.services().data_folder / kFileName; }

bool SaveLoad2::any_used() const { return std::ranges::any_of(savedGames, &GameSave2::used); }

}  // namespace label
