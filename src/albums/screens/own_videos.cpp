/*
 * Draws the label's videos as cards and opens one on demand. draw() hides the whole set, then
 * fills and shows a card for each video until either runs out.
 */
#include "albums/screens/own_videos.h"

#include <fmt/core.h>

#include "albums/rules/charts.h"

namespace label {

OwnVideos::OwnVideos(LabelGame& game) : Controller("OwnVideos"), game_(game) {
  bind("open_video", &OwnVideos::open_video);
}

void OwnVideos::draw() {
  const std::vector<VideoPtr>& videos = game_.label().Video;
  // Cards left from a longer earlier list would otherwise stay visible: with 5 videos, the last 7
  // of 12 must be hidden.
  VideoOFF();
  VideoScrool.set(1);
  for (int index = 0; index < cards.size() && index < std::ssize(videos); ++index) draw_card(index, *videos.at(index));
}

void OwnVideos::open_video(int index) {
  // Here ID is a place in the label's Video list, not an album id.
  game_.state.ID = index;
  game_.requests.QV_MenuController.videopanel = true;
}

void OwnVideos::VideoOFF() {
  for (VideoCard& card : cards) card.hide();
}

void OwnVideos::draw_card(int index, const Video& video) {
  const Track& track = *video.track;
  VideoCard& card = cards[index];
  card.background.set("covers/background/", video.background);
  card.background.set_color(video.getcolorBackground());
  card.artist.set(track.Artist_name);
  card.artist.set_font("FONTS/" + video.FontArtistName());
  // Cuts the title at the first bracket: "Night (Remix)" becomes "Night ". Without a bracket
  // find() returns npos and the whole name stays.
  card.title.set(track.name.substr(0, track.name.find('(')));
  card.title.set_font("FONTS/" + video.FontTitle());
  card.heading.set(track_heading(track));
  card.views.set(views_text(index, video));
  card.PromotedIcon.set_shown(video.OnPromote);
  card.show();
}

// The further down a card is, the more views its last month needs to be mentioned.
std::string OwnVideos::views_text(int index, const Video& video) const {
  const auto amount = [this](Count views) { return game_.numbers.money_conversion(views, common::kShortAFrom100k); };
  // The first card needs more than 10 views, the twelfth more than 120.
  if (video.LastRoundViews <= Count{10} * (index + 1)) return "VIEWS: " + amount(video.views);
  std::string text = amount(video.views) + "        LAST: " + amount(video.LastRoundViews);
  // A position of -1 means that there is no place to print.
  if (video.LastRoundPosition != -1) text += fmt::format(" (#{})", video.LastRoundPosition);
  return text;
}

}  // namespace label
