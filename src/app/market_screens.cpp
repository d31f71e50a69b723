/*
 * Adds the screens for released albums and wires them to each other. Order matters: a controller
 * that another one takes as an argument is added before it, so the lists of albums and videos
 * precede the sales screen, streaming precedes the genre sales, and promotion precedes the album
 * screen.
 */
#include "app/market_screens.h"

#include "albums/screens/album_in_production.h"
#include "albums/screens/award_ceremony.h"
#include "albums/screens/award_submission.h"
#include "albums/screens/chart_screen.h"
#include "albums/screens/genre_sales.h"
#include "albums/screens/released_album.h"
#include "albums/screens/sales_tab.h"

namespace app {

void add_market_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels) {
  auto& albums = scene.add<label::OwnAlbums>(panels.MenuRight_Sprzedaz_WydanePlyty);
  auto& videos = scene.add<label::OwnVideos>(panels.panel_mojevideo, game);
  scene.add<label::SprzedazController>(panels.popups, game, panels, albums, videos);
  auto& streaming = scene.add<label::SpotifyController>(panels.popups, game);
  scene.add<label::GenreSales>(panels.genre_sales, game, streaming);

  auto& promotion = scene.add<label::PromoteAlbum>(panels.PromoteAlbumPanel, game, panels);
  // The production screen belongs to an earlier step and is looked up in the scene. If it has not
  // been added by now, the lookup gives null and its promotion signal stays unconnected.
  if (auto* production = scene.find<label::PlytaInProduction>()) {
    production->PromoteAlbumMethod2.connect([&promotion] { promotion.PromoteAlbumMethod2(); });
  }
  auto& album = scene.add<label::PlytaFinish>(panels.Panel_INFOPLYTA, game, panels, promotion);
  // The award entry lives inside a panel of the album screen, so it can only be added after that
  // screen.
  scene.add<label::AddAwards>(album.AddAward, game, album.AddAward);
  scene.add<label::AwardsWin>(panels.AwardWin, game, panels);
  scene.add<label::BoxOfficeController>(panels.BoxOfficeObject, game, panels);
}

}  // namespace app
