#pragma once

#include "frontend/art/canvas.h"

// Objects that appear in several families. Each is drawn about the origin and reaches about 30 units from it.
namespace frontend::art::props {

void football(Canvas& c);
void basketball(Canvas& c);
void gridiron_ball(Canvas& c);
void tennis_ball(Canvas& c);
void racing_helmet(Canvas& c);
void boxing_glove(Canvas& c);
void medal(Canvas& c);
void cup(Canvas& c);
void laurel(Canvas& c, const Paint& paint);
void record(Canvas& c, Rgb rim, Rgb label);
void loudspeaker(Canvas& c);

// Where the joints of a figure are, with the hips at the origin and the ground 30 units below.
struct Pose {
  QPointF neck;
  const char* arms;
  const char* legs;
};

void figure(Canvas& c, const Pose& pose, Rgb body, Rgb shirt);

// Cones of light from above, across a square canvas.
void spotlights(Canvas& c, Rgb colour);

}  // namespace frontend::art::props
