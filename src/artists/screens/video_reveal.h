/*
 * Declares the screen that reveals a new video or shows an old one, with the state that the
 * repeating count needs between its steps. The slider is the clock, the counters hold what is on
 * display, each Part remembers its stars, and on2 tells the two kinds of showing apart.
 */
#pragma once

#include <functional>

#include "artists/rules/video_release.h"
#include "common/fading_controller.h"
#include "label_core/screens/video_still.h"

namespace label {

// Reveals and publishes the finished video, or shows a published one again.
class VideoFinish final : public common::FadingController {
 public:
  // resume_month is called when a premiere is closed, so it must hold a callable; the container is
  // kept by reference.
  VideoFinish(LabelGame& game, engine::Panel& container, std::function<void()> resume_month);

  void off();

 private:
  // One of the four things that a video is judged by.
  struct Part : engine::Group {
    using Group::Group;
    // Also shows the part, so a hidden one appears with its first roll.
    void set(int stars);
    // Runs from 0 to 10 and round again: after 10 comes 11 % 11 = 0.
    void roll() { set((value + 1) % 11); }

    int value = 0;
    engine::Image star{this, "star"};
  };

  void update() override;
  void PanelON();
  void PanelON2();
  void set2(const Video& video);
  // Puts the widgets back to their starting state, since the same screen serves one video after
  // another.
  void prepare(const Video& video, bool again);
  void Licz();
  void count_up();
  // draw is called a single time, when the rolling ends, and its result replaces the rolled value.
  void reveal_part(Part& part, int from, int (*draw)(LabelGame&));
  void publish();
  void show_result(const Video& video);
  void VideoFinishOFF();
  std::string money_conversion(Count value) const {
    return game_.numbers.money_conversion(value, common::kShortAAbove100k);
  }

  LabelGame& game_;
  engine::Panel& container_;
  std::function<void()> resume_month_;
  bool on2 = false;  // showing a video again
  // Filled at a premiere; gives the bursts to show and the totals that the likes and dislikes
  // climb towards.
  Reactions reactions_;
  // The three counters are display values, set to zero at each premiere; the video's stored
  // figures are not touched by the count.
  Count ViewsLicz = 0;
  Count LikeCount = 0;
  Count UnlikeCount = 0;

  VideoStill cover{this, "cover"};
  engine::Text cover_name2{this, "cover_name2"};
  engine::Text cover_title2{this, "cover_title2"};
  // The range has to reach the last step of the reveal, 240, since publishing waits for that
  // value.
  engine::Slider slider{this, "slider", {0, 240, true}};
  engine::Text Views{this, "Views"};
  engine::Text Like{this, "Like"};
  engine::Text Unlike{this, "Unlike"};
  engine::Text rating{this, "rating"};
  engine::Image rating_star{this, "rating_star"};
  engine::Panel Summary{this, "Summary"};
  engine::Text cash{this, "cash"};
  engine::Text message_count{this, "message_count"};
  engine::Image type{this, "type"};
  Part paneltype{this, "paneltype"};
  Part paneldirector{this, "paneldirector"};
  Part panelactor{this, "panelactor"};    // production
  Part panelmontaz{this, "panelmontaz"};  // editing
  engine::Panel Panel_dol{this, "Panel_dol"};
  engine::Particles ParticleYT{this, "ParticleYT", engine::kHidden};
  engine::Array<engine::Particles> ParticleLikes{this, "ParticleLikes", 2, engine::kHidden};
  engine::Array<engine::Particles> ParticleUnLikes{this, "ParticleUnLikes", 2, engine::kHidden};
};

}  // namespace label
