#pragma once

#include <optional>
#include <string_view>

#include "albums/screens/own_albums.h"
#include "albums/screens/own_videos.h"
#include "common/fading_controller.h"
#include "label_core/screens/main_panels.h"

namespace label {

// Fills the views of the sales tab ("sprzedaż") on request, and guards the new video and the new department.
class SprzedazController final : public common::FadingController {
 public:
  SprzedazController(LabelGame& game, MainPanels& panels, OwnAlbums& albums, OwnVideos& videos);

  void newvideo_open();
  void ShowNewSocialMedia();
  void ExitNewSocialMedia() { panels_.NewSocialMedia.hide(); }

 private:
  void update() override;
  void instiate_MOJEPLYTY();  // lists the label's albums
  void instiate_MOJEVIDEO();  // draws its videos
  void wylacz_instiate();     // closes the list
  engine::Particles& menu_particles();
  bool open_unless(std::optional<std::string_view> refusal, engine::Panel& panel);

  LabelGame& game_;
  MainPanels& panels_;
  OwnAlbums& albums_;
  OwnVideos& videos_;
};

}  // namespace label
