#pragma once

#include <array>
#include <string>
#include <string_view>

namespace company {

enum Platform : int { kNoPlatform, kPc, kMobile, kXbox360, kXboxOne, kPs3, kPs4 };
enum Genre : int { kStrategy, kNetwork, kFps, kRpg, kSports };  // the codes that rules single out

inline constexpr int kGenreCount = 14;
inline constexpr int kDifficultyCount = 5;

struct ResearchArea {
  std::string_view name;
  std::string_view icon;  // under "technology/"
};
inline constexpr std::array<ResearchArea, 5> kResearchAreas{{{"Zarzadzanie", "managment"},
                                                             {"Marketing", "marketing"},
                                                             {"Programowanie", "programing"},
                                                             {"Grafika", "graphic"},
                                                             {"Projektowanie", "projekt"}}};

// A code outside its table gives "NONE" for a platform and an empty text for the rest.
std::string platform_value_to_string(int code);
std::string games_types(int genre);
std::string advert_class_name(int reklama_choice);
std::string price_level_name(int index);
std::string company_level_name(int level);
std::string difficulty_name(int difficulty);

// "7.5  /  10", and the testers' narrower spelling "7.5 / 10".
std::string quality_to_rating(int quality);
std::string quality_to_rating2(int quality);

// Some levels can pass 10, but the star pictures end there.
std::string star_sprite(int level);

}  // namespace company
