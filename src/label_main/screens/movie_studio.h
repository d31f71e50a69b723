#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/screens/director_skills.h"

namespace label {

// The studio tab's second view: the five video types and the director of the video in production.
class MovieStudio final : public engine::Controller {
 public:
  MovieStudio(const LabelGame& game, MainPanels& panels);

  void draw();
  void set_typeStar();
  void draw_progress();

 private:
  struct TypeCard : engine::Group {
    using Group::Group;

    engine::Text name{this, "name"};
    engine::Image starType{this, "starType"};
  };

  // A month may end while the view is open, and release the video.
  void update() override { draw_director(); }
  void draw_director();

  const LabelGame& game_;
  engine::Array<TypeCard> types_{this, "types", 5};
  engine::Panel DirectorUsePanel{this, "DirectorUsePanel", engine::kHidden};
  engine::Panel DirectorDontUsePanel{this, "DirectorDontUsePanel"};
  engine::Text director_name_{this, "director_name"};
  DirectorSkills skills_{this, "skills"};
  engine::Slider videoprogress1{this, "videoprogress1", kVideoProgress};  // beside the hired director
  engine::Slider videoprogress2{this, "videoprogress2", kVideoProgress};  // beside the empty chair
};

}  // namespace label
