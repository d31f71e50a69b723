/*
 * Shows one video type and lets the player pay to improve it. The panel is opened through a
 * callback that the constructor leaves in the shared panels. improve_video takes the money and
 * starts a repeating tick, and the improvement is completed when the slider passes 97; Booster
 * pushes the same slider and so shortens the wait.
 */
#include "artists/screens/video_types.h"

#include "artists/rules/video_production.h"

namespace label {

VideoTypePanel::VideoTypePanel(LabelGame& game, MainPanels& panels)
    : FadingController("VideoType"), game_(game), panels_(panels) {
  bind("VideoTypePanelInfoOFF", &VideoTypePanel::VideoTypePanelInfoOFF);
  bind("improve_video", &VideoTypePanel::improve_video);
  bind("Booster", &VideoTypePanel::Booster);
  panels.open_video_type = [this](int id) { VideoTypePanelInfo(id); };
}

void VideoTypePanel::VideoTypePanelInfo(int id) {
  // Set before the panel is filled, because selected() looks the type up by this number.
  videotype_select = id;
  fade_in(VideoTypeObject, 0.3);
  set_videopanel();
}

void VideoTypePanel::improve_video() {
  const Money price = video_type_price(game_, selected());
  // Cash equal to the price is refused too: the label must have more than it pays.
  if (game_.label().cash <= price) {
    game_.show_message(" You do not have enough money.");
    return;
  }
  // Paid at the start, before the slider begins to move.
  game_.label().cash -= price;
  improve_slider_procent.set(0);
  VideoName.set(selected().name);
  fade_in(ImprovePanel, 1.0);
  repeat(0.1, 0.1, [this] { Slider_Dodaj_Improve(); });
}

void VideoTypePanel::set_videopanel() {
  const VideoType& type = selected();
  picture.set("VideoTypes/", videotype_select + 1);
  name.set(type.name);
  description.set(type.desc);
  star.set("star/", type.star);
  progress.set(type.progress);
  const std::string price = game_.numbers.money_conversion(video_type_price(game_, type), common::kShortAAbove1M);
  improve.set_interactable(type.star < 10);
  improve.set_caption(type.star < 10 ? "IMPROVE ($" + price + ")" : "Max level");
}

void VideoTypePanel::Slider_Dodaj_Improve() {
  // Without boosts the end comes at the 195th tick, when 97.5 is the first value above 97.
  improve_slider_procent.add(0.5);
  // Halves and the boosts of 4 are exact in binary, so the slider can be compared with 93
  // directly.
  if (improve_slider_procent.get() == 93) FadeCanvasGroupAlpha(1, 0, ImprovePanel, 1.0);
  if (improve_slider_procent.get() <= 97) return;

  cancel_repeats();
  ImprovePanel.hide();
  if (finish_type_improvement(game_, selected())) panels_.menu.ShowGoalCompleted();
  // Read again after the improvement, since the type's stars and price may have changed.
  set_videopanel();
  panels_.menu.set_typeStar();
}

}  // namespace label
