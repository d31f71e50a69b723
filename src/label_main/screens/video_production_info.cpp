/*
 * Fills and fades in a panel on the music video in production, taking its texts from the video's
 * track.
 */
#include "label_main/screens/video_production_info.h"

namespace label {

VideoProductionInfo::VideoProductionInfo(const LabelGame& game) : FadingController("VideoProductionInfo"), game_(game) {
  bind("VideoProdShowOFF", [this] { fade_out(VideoProdInfoPanel, 0.3); });
}

void VideoProductionInfo::VideoProdShow() {
  const Video& video = *game_.state.VideoProduction;
  // The type, artist and title all come from the track, so without one the panel stays closed.
  if (!video.track) return;
  fade_in(VideoProdInfoPanel, 0.3);
  VideoProd_type.set(game_.state.VideoTypesList.at(static_cast<std::size_t>(video.track->type)).name);
  VideoProd_name.set(video.track->Artist_name);
  VideoProd_title.set(video.track->name);
  picture_.set("covers/background/", video.background);
  picture_.set_color(video.getcolorBackground());
  skills_.draw(game_.state);
}

}  // namespace label
