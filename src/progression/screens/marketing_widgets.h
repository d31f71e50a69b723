/*
 * Drawing helpers that put game data into widgets and store none of it. Department cards shorten
 * follower counts through the same function that the panel uses for budgets, so both follow one
 * format.
 */
#pragma once

#include <string>

#include "engine/widgets.h"
#include "label_core/label_game.h"
#include "label_core/screens/video_still.h"

// What the marketing panel and its pop-ups share.
namespace label {

inline std::string marketing_amount(const LabelGame& game, Money amount) {
  return game.numbers.money_conversion(amount, common::kShortBAbove50k);
}

// Here the title keeps the track's duration.
inline void draw_campaign_video(VideoStill& still, const Video& video) {
  still.draw_look(video);
  // A video may have no track; both lines are then emptied, so that a reused still does not keep
  // the last names.
  still.cover_name.set(video.track ? video.track->Artist_name : "");
  still.cover_title.set(video.track ? video.track->name : "");
}

struct DepartmentCard : engine::Group {
  using Group::Group;

  // Sets all five widgets each time, so nothing of an earlier department stays on the card.
  void draw(const LabelGame& game, const Marketing& department) {
    Avatar.set("SocialMedia/", department.type);
    HeadPanel.set_color(department.TypeToColor());
    Name.set(department.Name);
    Followers.set("FOLLOWERS: " + marketing_amount(game, department.followers));
    Star.set("star/Reverse/", department.level);
  }

  engine::Image Avatar{this, "Avatar"};
  engine::Image HeadPanel{this, "HeadPanel"};
  engine::Text Name{this, "Name"};
  engine::Text Followers{this, "Followers"};
  engine::Image Star{this, "Star"};
};

}  // namespace label
