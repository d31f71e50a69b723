/*
 * Draws the video types, the director and the video's progress from a game that it only reads.
 * draw() does all three, while update() repeats just the director's part.
 */
#include "label_main/screens/movie_studio.h"

namespace label {

MovieStudio::MovieStudio(const LabelGame& game, MainPanels& panels) : Controller("MovieStudio"), game_(game) {
  bind("VideoTypePanelInfo", [&panels](int type) { panels.open_video_type(type); });
  bind("Director", [&panels] { panels.menu.Director(); });
}

void MovieStudio::draw() {
  set_typeStar();
  draw_director();
  draw_progress();
}

void MovieStudio::set_typeStar() {
  for (int index = 0; index < types_.size(); ++index) {
    // VideoTypesList must hold an entry for each card, or at() throws.
    const VideoType& type = game_.state.VideoTypesList.at(static_cast<std::size_t>(index));
    types_[index].name.set(type.name);
    types_[index].starType.set("star/", type.star);
  }
}

void MovieStudio::draw_progress() {
  videoprogress1.set(game_.state.VideoProduction->progress);
  videoprogress2.set(game_.state.VideoProduction->progress);
}

void MovieStudio::draw_director() {
  const bool hired = game_.state.director.use;
  DirectorUsePanel.set_shown(hired);
  DirectorDontUsePanel.set_shown(!hired);
  videoprogress2.set_shown(game_.state.video_use);
  // Without a director the name and skills keep their old contents, as their panel is hidden.
  if (!hired) return;
  director_name_.set(game_.state.director.name);
  skills_.draw(game_.state);
}

}  // namespace label
