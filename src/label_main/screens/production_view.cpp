/*
 * Shows the album, the video and the tour under way, and passes button presses on to the menu and
 * the wizards. plyty_w_produkcji() decides which of the first two are shown and fills only those;
 * TourSetLabels() does the same for the tour, whose slider update() keeps moving.
 */
#include "label_main/screens/production_view.h"

namespace label {
namespace {

constexpr engine::Color kPreorderFill{206, 0, 255, 109};
constexpr engine::Color kRecordingFill{23, 26, 120, 109};

}  // namespace

ProductionView::ProductionView(LabelGame& game, MainPanels& panels) : Controller("ProductionView"), game_(game) {
  bind("open_album", [this] { game_.requests.QV_MenuController.PlytaInPruductionCreate = true; });
  bind("VideoProdShow", [&panels] { panels.menu.VideoProdShow(); });
  bind("TourCheck", [&panels] { panels.menu.TourCheck(); });
  bind("open_album_wizard", [&panels] { panels.open_album_wizard(); });
  bind("open_video_wizard", [&panels] { panels.open_video_wizard(); });
  bind("CreateTour", [&panels] { panels.menu.CreateTour(); });
}

void ProductionView::plyty_w_produkcji() {
  const QV_GameManager& state = game_.state;
  Plyta1Panel.set_shown(state.PlytaInProductionUse);
  // The track is tested too, because video_set() reads its name.
  Video.set_shown(state.video_use && state.VideoProduction->track);
  if (Plyta1Panel.shown()) plyta1_set();
  if (Video.shown()) video_set();
}

void ProductionView::plyta1_set() {
  const Plyta& album = *game_.state.plyta;
  cover_.draw(album, game_.label());
  album_name_.set(album.wykonawca ? album.wykonawca->name + ": " + album.name : album.name);
  PromotedIcon.set_shown(album.OnPromote);
  draw_album_progress(album);
}

void ProductionView::draw_album_progress(const Plyta& album) {
  // Below level 3 the slider keeps its constructed range of 0 to 6.
  if (game_.label().level < 3) {
    PlytaSlider.set(album.stan);
  } else if (album.PreorderSelect >= 1) {
    PlytaSlider.set_range(2, 6);
    PlytaSlider.set(album.stan);
    PlytaSlider.set_color(kPreorderFill);
  } else {
    // The range goes first: a value of 40 lies outside the 2 to 6 that a preordered album may have
    // left.
    PlytaSlider.set_range(1, 100);
    PlytaSlider.set(album.stan_procent);
    PlytaSlider.set_color(kRecordingFill);
  }
}

void ProductionView::video_set() {
  // Qualified because the member Video hides the type of that name.
  const label::Video& video = *game_.state.VideoProduction;
  Video.video_name.set(video.track->name);
  Video.VideoCompanyName.set(game_.label().name);
  Video.video_slider.set(video.progress);
}

void ProductionView::TourSetLabels() {
  const TourInfo& tour = game_.state.Tour;
  Tour.set_shown(tour.use);
  // Without an artist the text stays as it was.
  if (tour.use && tour.plyta && tour.plyta->wykonawca) Tour.Tour_text.set(tour.plyta->wykonawca->name);
}

}  // namespace label
