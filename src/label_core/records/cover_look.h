#pragma once

#include <string>

#include "engine/color.h"

// What the look numbers of album, video and nominee covers stand for. Unknown numbers give the first font, or white.
namespace label {

std::string cover_font(int number);
engine::Color cover_title_color(int number);
engine::Color cover_artist_color(int number);
engine::Color cover_tint(int number);

}  // namespace label
