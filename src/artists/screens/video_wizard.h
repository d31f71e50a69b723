/*
 * Declares the two controllers behind the making of a music video, one for its album, track and
 * budget and one for its director. NewVideo keeps its choice as positions: current points into
 * albums_, SelectTrack holds the track, and album() turns the first into the record to work on.
 * SelectDirector keeps its candidates in DirectorList and its choice in select. Both hold the
 * LabelGame by reference, so the game must outlive them.
 */
#pragma once

#include <vector>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"
#include "label_core/screens/video_still.h"

namespace label {

// Album, budget and track of a new music video.
class NewVideo final : public common::FadingController {
 public:
  NewVideo(LabelGame& game, engine::Panel& container);

  void next_step();
  void back_step();
  // Only starts the fade and returns: the panel stays on screen for 1.1 seconds, swallowing input,
  // and is hidden after that.
  void off() { fade_out(container_, 1.1); }
  void slider_budget_change();

 private:
  void update() override;
  void PanelON();
  void color_rings();
  void show_step(int number);
  void turn_album(int direction);
  void turn_track(int direction);
  void draw_album();
  void set_trackInfo();
  void video_accept();
  // at() throws when albums_ is empty or current lies past its end. The method is const, yet the
  // album it gives can be changed, since the list holds pointers.
  Plyta& album() const { return *albums_.at(current); }

  LabelGame& game_;
  // Handed in rather than owned; a running fade keeps using it, so it must outlive the fade.
  engine::Panel& container_;
  std::vector<PlytaPtr> albums_;  // newest first
  std::size_t current = 0;
  int step = 1;
  int SelectTrack = 0;
  engine::Handler* next_track_ = nullptr;
  engine::Handler* back_track_ = nullptr;

  engine::Array<engine::Panel> pages{this, "pages", 3};
  engine::Slider progress{this, "progress", {0, 3, true}};
  engine::Array<engine::Panel> Radial{this, "Radial", 12};  // the decorative rings
  engine::Image back_picture{this, "back_picture"};
  engine::Image forward_picture{this, "forward_picture"};
  AlbumCover cover{this, "cover"};
  engine::Image star{this, "star"};
  engine::Text artists{this, "artists"};
  engine::Image artists_background{this, "artists_background"};
  engine::Text release{this, "release"};
  engine::Text clips{this, "clips"};
  engine::Text tracklist{this, "tracklist"};
  engine::Slider budget{this, "budget", {20'000, 500'000, true}};
  engine::Text cost{this, "cost"};
  engine::Image budget_star{this, "budget_star"};
  VideoStill preview{this, "preview"};
  engine::Text track_name{this, "track_name"};
  engine::Image track_quality{this, "track_quality"};
  engine::Image type_picture{this, "type_picture"};
  engine::Text type_name{this, "type_name"};
  engine::Image type_star{this, "type_star"};
};

// Ten candidates to direct the video in production.
class SelectDirector final : public engine::Controller {
 public:
  SelectDirector(LabelGame& game, MainPanels& panels);

 private:
  void update() override;
  void set_director(std::size_t position);

  LabelGame& game_;
  std::vector<Director> DirectorList;
  std::size_t select = 0;

  engine::Text name{this, "name"};
  engine::Text cost{this, "cost"};
  engine::Text position_text{this, "position_text"};
  engine::Array<engine::Image> skill{this, "skill", 2};
  engine::Array<engine::Image> skill_star{this, "skill_star", 2};
};

}  // namespace label
