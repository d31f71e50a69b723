#pragma once

#include <string>

#include "label_core/label_game.h"

// Makes the records that take an id from the game's sequence or need random draws.
namespace label {

// A nameless stand-in for a performer or producer who is not chosen yet.
ArtistPtr placeholder_artist(LabelGame& game);
// A free artist whose biography, fans, speciality and skills are drawn. It is not yet part of ARTIST.
ArtistPtr new_artist(LabelGame& game, std::string name, int stars, int genre);

PlytaPtr new_album(LabelGame& game);
LastYear new_summary(LabelGame& game);
DevicePtr new_device(LabelGame& game, std::string name, int star, int spec, Money price);

VideoPtr placeholder_video(LabelGame& game);
VideoPtr placeholder_video_with_cover(LabelGame& game);
VideoPtr new_video(LabelGame& game, TrackPtr track);

// A line of the title list, from `first` to the last.
std::string random_title(LabelGame& game, int first = 0);
// A line of the list of person names.
std::string random_person(LabelGame& game);

PlytaSprzedaz competitor_album(LabelGame& game, int NSellperRound);
PlytaSprzedaz competitor_single(LabelGame& game, int ViewsPerRound, int NToEnd);
PlytaSprzedaz competitor_stream(std::string Nname, int StreamsPerRound, int NToEnd);

}  // namespace label
