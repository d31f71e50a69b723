/*
 * Serves the sales tab in two ways: panel signals connected in the constructor, and request flags
 * polled in update(). Reading a flag also clears it, so one request acts once. Showing the albums
 * hides the menu particles, and wylacz_instiate() closes the list and shows them again.
 */
#include "albums/screens/sales_tab.h"

#include <utility>

#include "albums/rules/sales_views.h"

namespace label {

SprzedazController::SprzedazController(LabelGame& game, MainPanels& panels, OwnAlbums& albums, OwnVideos& videos)
    : game_(game), panels_(panels), albums_(albums), videos_(videos) {
  panels.open_video_wizard.connect([this] { newvideo_open(); });
  panels.ShowNewSocialMedia.connect([this] { ShowNewSocialMedia(); });
  panels.ExitNewSocialMedia.connect([this] { ExitNewSocialMedia(); });
}

void SprzedazController::newvideo_open() {
  if (open_unless(new_video_refusal(game_.state), panels_.NewVideoObject)) game_.requests.NewVideo.create = true;
}

void SprzedazController::ShowNewSocialMedia() {
  open_unless(new_department_refusal(game_.label()), panels_.NewSocialMedia);
}

void SprzedazController::update() {
  auto& requests = game_.requests.SprzedazController;
  // Destroy comes first, so a create request from the same update opens its view after the old
  // list is closed.
  if (std::exchange(requests.destroy, false)) wylacz_instiate();
  if (std::exchange(requests.create_mojeplyty, false)) instiate_MOJEPLYTY();
  if (std::exchange(requests.create_mojevideo, false)) instiate_MOJEVIDEO();
}

void SprzedazController::instiate_MOJEPLYTY() {
  menu_particles().hide();
  // A list that is already open is kept as it is and not refilled.
  if (albums_.list.is_open()) return;
  common::open_list<DynamicHeightCell_Sprzedaz_MOJEPLYTY>(albums_.list, game_.state.PLYTY_MOJE_WYDANE.size(),
                                                          common::kLabelRowHeight, game_);
}

void SprzedazController::instiate_MOJEVIDEO() {
  albums_.list.close();
  videos_.draw();
}

void SprzedazController::wylacz_instiate() {
  albums_.list.close();
  menu_particles().show();
}

engine::Particles& SprzedazController::menu_particles() {
  return game_.label().GoldenTime ? panels_.ParticleMenuGoldenTime : panels_.ParticleMenu;
}

// Returns true when there was no refusal; newvideo_open() requests a new video on that result
// alone.
bool SprzedazController::open_unless(std::optional<std::string_view> refusal, engine::Panel& panel) {
  if (refusal) {
    game_.show_message(std::string(*refusal));
  } else {
    fade_in(panel, 0.9);
  }
  return !refusal;
}

}  // namespace label
