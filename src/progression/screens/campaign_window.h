#pragma once

#include "common/fading_controller.h"
#include "progression/screens/marketing_panel.h"

namespace label {

// Browses the label's albums and videos, and starts a campaign for one of them.
class CampaignWindow final : public common::FadingController {
 public:
  CampaignWindow(LabelGame& game, MarketingController& marketing);

  void NewCampaignOpen();
  void NewCampaignClose();

 private:
  [[nodiscard]] bool is_open() const { return NewCampaignObj.shown() && !NewCampaignObj.closing(); }
  [[nodiscard]] PlytaPtr album() const { return game_.state.PLYTY_MOJE_WYDANE.nth(AlbumSelect); }
  [[nodiscard]] VideoPtr video() const { return game_.label().Video.at(VideoSelect); }

  void CostPromoteSet();
  // Each takes any position, and wraps it around the list.
  void SetAlbum(int position);
  void SetVideo(int position);
  void NewCampaignStartAlbum();
  void NewCampaignStartVideo();
  void AlbumInfo() { game_.requests.PlytaFinish = {.create = true, .id = album()->id}; }

  LabelGame& game_;
  MarketingController& marketing_;
  int AlbumSelect = 0;
  int VideoSelect = 0;

  engine::Panel NewCampaignObj{this, "NewCampaignObj", engine::kHidden};
  AlbumCover cover{this, "cover"};
  engine::Text AlbumFullTitle{this, "AlbumFullTitle"};
  engine::Slider AlbumPopularity{this, "AlbumPopularity", {0, 100, true}};
  engine::Text AlbumReleaseDate{this, "AlbumReleaseDate"};
  engine::Button PublishAlbumCost{this, "PublishAlbumCost"};
  VideoStill VideoPlayer{this, "VideoPlayer"};
  engine::Text VideoFullTitle{this, "VideoFullTitle"};
  engine::Slider VideoRating{this, "VideoRating", {0, 100, true}};
  engine::Text VideoReleaseDate{this, "VideoReleaseDate"};
  engine::Button PublishVideoCost{this, "PublishVideoCost"};
  engine::Panel VideoZaslona{this, "VideoZaslona", engine::kHidden};  // the curtain, while there is no video
};

}  // namespace label
