/*
 * Colours a widget from a fixed table of ten entries, one for each level from 1 up.
 */
#include "label_main/screens/radial_colors.h"

#include <array>

namespace label {
namespace {

constexpr std::array<engine::Color, 10> kColorByLevel{{
    {150, 0, 180, 210},
    {231, 107, 84, 178},
    {231, 84, 156, 111},
    {150, 0, 170, 170},
    {0, 170, 170, 120},
    {255, 148, 105, 120},
    {200, 170, 45, 120},
    {200, 200, 200, 200},
    {114, 87, 116, 190},
    {255, 0, 0, 180},
}};

}  // namespace

void RadialColors(engine::Widget& dials, int level) {
  // Level 1 takes entry 0 and level 10 takes entry 9, while 0 or 11 fails the test.
  if (level >= 1 && level <= std::ssize(kColorByLevel)) dials.set_color(kColorByLevel.at(level - 1));
}

}  // namespace label
