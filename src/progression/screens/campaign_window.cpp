/*
 * Lets the player leaf through released albums and videos and start a paid campaign for the one
 * shown. Opening needs at least one album, but videos may be missing. AlbumSelect and VideoSelect
 * hold the positions reached by leafing, and a successful start hands over to the marketing
 * panel's refresh.
 */
#include "progression/screens/campaign_window.h"

#include <fmt/core.h>

#include "label_core/rules/releases.h"

namespace label {
namespace {

std::string release_line(int month) { return fmt::format("RELEASE DATE:  ROUND  {}", month); }

// Adding count first turns a step back from the first item into the last: with 5 items, -1 gives 4
// and 5 gives 0. The count must not be zero.
int wrapped(int position, int count) { return (position + count) % count; }

}  // namespace

CampaignWindow::CampaignWindow(LabelGame& game, MarketingController& marketing)
    : FadingController("CampaignWindow"), game_(game), marketing_(marketing) {
  bind("NewCampaignClose", &CampaignWindow::NewCampaignClose);
  bind("NextAlbum", [this] { SetAlbum(AlbumSelect + 1); });
  bind("BackAlbum", [this] { SetAlbum(AlbumSelect - 1); });
  bind("NextVideo", [this] { SetVideo(VideoSelect + 1); });
  bind("BackVideo", [this] { SetVideo(VideoSelect - 1); });
  bind("NewCampaignStartAlbum", &CampaignWindow::NewCampaignStartAlbum);
  bind("NewCampaignStartVideo", &CampaignWindow::NewCampaignStartVideo);
  bind("AlbumInfo", &CampaignWindow::AlbumInfo);
}

void CampaignWindow::NewCampaignOpen() {
  if (game_.state.PLYTY_MOJE_WYDANE.empty()) {
    game_.show_message("You don't have any albums. Release the album first.");
    return;
  }
  fade_in(NewCampaignObj, 1.1);
  // Sorted before SetAlbum(0), so that the newest album comes up first.
  order_albums_newest_first(game_.state);
  CostPromoteSet();
  SetAlbum(0);
  // Shown when there is no video; NewCampaignStartVideo refuses as long as it is up.
  VideoZaslona.set_shown(game_.label().Video.empty());
  SetVideo(0);
}

void CampaignWindow::NewCampaignClose() {
  if (is_open()) fade_out(NewCampaignObj, 0.5);
}

void CampaignWindow::CostPromoteSet() {
  const auto caption = [this](Money price) { return fmt::format("START (${})", marketing_amount(game_, price)); };
  PublishAlbumCost.set_caption(caption(album_campaign_price(game_.label())));
  PublishVideoCost.set_caption(caption(video_campaign_price(game_.label())));
}

void CampaignWindow::SetAlbum(int position) {
  AlbumSelect = wrapped(position, game_.state.PLYTY_MOJE_WYDANE.size());
  const PlytaPtr shown = album();
  cover.draw(*shown, game_.label());
  // The name is read back from the cover, so the draw must come first.
  AlbumFullTitle.set(cover.cover_name.get() + ": " + shown->name);
  AlbumPopularity.set(shown->popularity);
  AlbumReleaseDate.set(shown->release_date == 0 ? "RELEASE DATE:    N/A" : release_line(shown->release_date));
}

void CampaignWindow::SetVideo(int position) {
  if (game_.label().Video.empty()) return;
  VideoSelect = wrapped(position, static_cast<int>(game_.label().Video.size()));
  const VideoPtr shown = video();
  draw_campaign_video(VideoPlayer, *shown);
  VideoFullTitle.set(VideoPlayer.cover_name.get() + ": " + VideoPlayer.cover_title.get());
  VideoRating.set(shown->star);
  VideoReleaseDate.set(release_line(shown->release_date));
}

// In both, the panel's refresh closes this window.
void CampaignWindow::NewCampaignStartAlbum() {
  // The start is tested last because it takes the money; nothing is paid when the window is not
  // open.
  if (is_open() && start_album_campaign(game_, album())) marketing_.set();
}

void CampaignWindow::NewCampaignStartVideo() {
  if (is_open() && !VideoZaslona.shown() && start_video_campaign(game_, video())) marketing_.set();
}

}  // namespace label
