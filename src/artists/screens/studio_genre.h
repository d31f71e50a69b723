#pragma once

#include <functional>

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// Changes the recording studio's genre and sells quality levels for each genre.
class StudioOption final : public common::FadingController {
 public:
  StudioOption(LabelGame& game, std::function<void()> studio_close);

  void select(int genre);
  void accept();
  void Improve(int genre);
  void GoalCompletedShow() { show_for(GoalCompletedMessage, 1.2); }

 private:
  struct GenreCard : engine::Group {
    using Group::Group;

    engine::Panel mark{this, "mark"};
    engine::Text ImproveText{this, "ImproveText"};
    engine::Image ImproveImage{this, "ImproveImage"};
  };

  void start() override;
  void update() override;
  void zmiana();  // shows what the change costs
  void draw_qualities();

  LabelGame& game_;
  std::function<void()> studio_close_;
  int typ = kRap;  // the selected genre

  engine::Array<GenreCard> genres_{this, "genres", kGenreCount};
  engine::Text cost{this, "cost"};
  engine::Image Genre{this, "Genre"};
  engine::Image Star{this, "Star"};
  engine::Panel GoalCompletedMessage{this, "GoalCompletedMessage", engine::kHidden};
};

}  // namespace label
