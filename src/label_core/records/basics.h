#pragma once

#include <cstdint>
#include <memory>

namespace common {
struct Employers;
}

namespace engine {
class Random;
}

namespace label {

using Money = std::int64_t;
using Count = std::int64_t;  // copies, views, followers and other running totals

struct Artist;
struct Device;
struct Plyta;
struct Studio;
struct Track;
struct Video;

// Records that several collections refer to. Their identity survives a save.
using ArtistPtr = std::shared_ptr<Artist>;
using DevicePtr = std::shared_ptr<Device>;
using EngineerPtr = std::shared_ptr<common::Employers>;
using PlytaPtr = std::shared_ptr<Plyta>;
using StudioPtr = std::shared_ptr<Studio>;
using TrackPtr = std::shared_ptr<Track>;
using VideoPtr = std::shared_ptr<Video>;

// Genre codes double as picture numbers and table positions, so the records hold them as plain integers.
enum MusicGenre : int { kRap = 1, kElectronic, kPop, kReggae, kRock, kMetal };
inline constexpr int kGenreCount = 6;

// The values of QV_GameManager::decade.
enum Campaign : int { kBaseCampaign = 0, kCampaign2000s, kCampaign1990s };
inline constexpr int kCampaignCount = 3;

}  // namespace label
