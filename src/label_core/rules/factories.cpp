/*
 * Builds fresh artists, albums, videos, devices and market entries of competitors. Ids, random
 * draws and lines of text come from the game, so the order of the draws decides what a given
 * random sequence produces. Full artists and videos start from their placeholders, which carry
 * little more than an id, while competitor entries take no id.
 */
#include "label_core/rules/factories.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "label_core/records/table.h"

namespace label {
namespace {

// Indexed by the game's decade, so a new campaign needs its list at the matching position.
constexpr std::array<std::string_view, kCampaignCount> kCompetitorLists{"MusicArtist2018", "MusicArtist2000",
                                                                        "MusicArtist1990"};

// The title is drawn in a statement of its own because the operands of + have no fixed order of
// evaluation, and the year's draw must come second.
std::string earlier_album(LabelGame& game) {
  const std::string title = random_title(game, 4'000);
  return title + "\n(" + std::to_string(game.random().between(1991, 1999)) + ")";
}

void draw_cover(Video& video, engine::Random& random) {
  video.font1 = random.between(1, 46);
  video.font2 = random.between(1, 46);
  video.background = random.between(0, 159);
}

std::string competitor(LabelGame& game, int line) {
  return game.texts().line(entry_or(kCompetitorLists, game.state.decade), line);
}

// The lines of a single's main performer and of up to three different guests.
std::vector<int> draw_line_up(engine::Random& random) {
  // Both numbers are drawn even when the soloist goes unused. A roll below 30 gives a solo, below
  // 60 a pair, below 80 up to three performers, and otherwise up to four.
  const int roll = random.between(0, 99);
  const int soloist = random.between(0, 99);
  if (roll < 30) return {soloist};

  const int lead = random.between(0, 99);
  const int distance = random.between(1, 48);
  // The partner always differs from the lead and stays within 0 to 99: a lead of 50 reaches at
  // most 98, and one of 51 goes down to 3 at the lowest.
  std::vector<int> lines{lead, lead <= 50 ? lead + distance : lead - distance};
  for (const int threshold : {60, 80}) {
    if (roll < threshold) break;
    const int guest = random.between(0, 99);
    // A repeated guest is dropped, not redrawn. With a roll of 85, lead 70 and distance 20, the
    // guests 50 and 12 leave 70, 50 and 12.
    if (std::ranges::find(lines, guest) == lines.end()) lines.push_back(guest);
  }
  return lines;
}

}  // namespace

ArtistPtr placeholder_artist(LabelGame& game) {
  auto artist = std::make_shared<Artist>();
  artist->id = game.next_id();
  return artist;
}

ArtistPtr new_artist(LabelGame& game, std::string name, int stars, int genre) {
  engine::Random& random = game.random();
  ArtistPtr artist = placeholder_artist(game);
  artist->name = std::move(name);
  artist->CA = stars;
  artist->typ = genre;
  artist->happy = 10;
  artist->city = game.texts().line("CityArt", random.between(0, 19));
  artist->album1 = earlier_album(game);
  artist->album2 = earlier_album(game);
  artist->born = std::to_string(random.between(1950, 1987));
  artist->CM = artist->losuj_like(random);
  artist->spec = random.between(1, 5);
  artist->draw_skills(random);
  return artist;
}

PlytaPtr new_album(LabelGame& game) {
  PlytaPtr album = placeholder_album();
  album->id = game.next_id();
  // Here -1 stands for none; a zero would read as a position or choice.
  album->patronat = album->PreorderSelect = album->LastRoundPosition = -1;
  // The copies of a pre-order are divided by this count, so it must not start at 0.
  album->PreorderCount = 1;
  album->font = album->font2 = album->font3 = album->NameColor = album->Name2Color = 1;
  return album;
}

LastYear new_summary(LabelGame& game) {
  LastYear summary;
  summary.id = game.next_id();
  return summary;
}

DevicePtr new_device(LabelGame& game, std::string name, int star, int spec, Money price) {
  return std::make_shared<Device>(
      Device{.name = std::move(name), .id = game.next_id(), .star = star, .spec = spec, .price = price});
}

// The unset track is what marks the video as a placeholder.
VideoPtr placeholder_video(LabelGame& game) {
  auto video = std::make_shared<Video>();
  video->id = game.next_id();
  return video;
}

VideoPtr placeholder_video_with_cover(LabelGame& game) {
  VideoPtr video = placeholder_video(game);
  draw_cover(*video, game.random());
  return video;
}

VideoPtr new_video(LabelGame& game, TrackPtr track) {
  VideoPtr video = placeholder_video(game);
  video->track = std::move(track);
  video->s1 = game.random().between(1, 3);
  video->s2 = game.random().between(1, 2);
  // No chart place yet; a placeholder keeps the default 0 here.
  video->LastRoundPosition = -1;
  video->ViewsInThisYear = -1;
  draw_cover(*video, game.random());
  return video;
}

std::string random_title(LabelGame& game, int first) {
  // The list needs 9,000 lines, counted from 0, and `first` must not exceed 8,999.
  return game.texts().line("titles", game.random().between(first, 8'999));
}

std::string random_person(LabelGame& game) {
  return game.texts().line("employers_names", game.random().between(0, 399));
}

PlytaSprzedaz competitor_album(LabelGame& game, int NSellperRound) {
  PlytaSprzedaz entry;
  entry.SellperRound = NSellperRound;
  entry.ToEnd = game.random().between(8, 16);
  // The list begins with the forty biggest names.
  const int line = NSellperRound > 80'000 ? game.random().between(0, 39) : game.random().between(40, 99);
  entry.name = competitor(game, line) + ": " + random_title(game);
  return entry;
}

PlytaSprzedaz competitor_single(LabelGame& game, int ViewsPerRound, int NToEnd) {
  const std::vector<int> lines = draw_line_up(game.random());
  std::string performers = competitor(game, lines.front());
  for (std::size_t guest = 1; guest < lines.size(); ++guest) {
    // Three performers read "A feat. B,C", followed by the title.
    performers += (guest == 1 ? " feat. " : ",") + competitor(game, lines[guest]);
  }
  return competitor_stream(performers + ": " + random_title(game), ViewsPerRound, NToEnd);
}

// Needs no game, as it neither draws nor takes an id. Singles pass through here too, so
// SellperRound holds monthly views or streams instead of copies.
PlytaSprzedaz competitor_stream(std::string Nname, int StreamsPerRound, int NToEnd) {
  PlytaSprzedaz entry(std::move(Nname), 0);
  entry.SellperRound = StreamsPerRound;
  entry.ToEnd = NToEnd;
  return entry;
}

}  // namespace label
