/*
 * Places the artist, studio, tour and video screens in the panels that host them. The two
 * functions are separate because the video screens also need a callback that resumes the month.
 * Within a function, a screen that hosts or is called by another is added before it.
 */
#include "app/artist_screens.h"

#include "artists/screens/acoustics.h"
#include "artists/screens/artist_market.h"
#include "artists/screens/contract_offer.h"
#include "artists/screens/recording_studio.h"
#include "artists/screens/signed_artist.h"
#include "artists/screens/studio_genre.h"
#include "artists/screens/tour_planner.h"
#include "artists/screens/tour_progress.h"
#include "artists/screens/video_awards.h"
#include "artists/screens/video_reveal.h"
#include "artists/screens/video_types.h"
#include "artists/screens/video_wizard.h"

namespace app {

void add_artist_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels) {
  // The same controller serves two panels, as two separate instances.
  scene.add<label::ArtysciController>(panels.panelartistb, game);
  scene.add<label::ArtysciController>(panels.panelartistprodb, game);
  scene.add<label::PodpisaniController>(panels.Panel_ARTIST_INFO, game, panels.Panel_ARTIST_INFO);
  scene.add<label::ArtysciSignArtistController>(panels.popups, game);

  // Added before StudioOption, which sits in this controller's own panel and closes the studio
  // through the callback.
  auto& studio = scene.add<label::StudioController>(panels.MenuRight_AudioStudio, game);
  scene.add<label::StudioOption>(studio.studio_typ_select_panel, game, [&studio] { studio.studio_close(); });
  scene.add<label::Studio_acustic>(panels.popups, game, panels.open_acoustics);

  scene.add<label::NewTour>(panels.NewTourObj, game, panels.NewTourObj);
  scene.add<label::TourSetInfoPanel>(panels.TourPanel, game, panels.TourPanel);
}

void add_video_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels,
                       std::function<void()> resume_month) {
  scene.add<label::NewVideo>(panels.NewVideoObject, game, panels.NewVideoObject);
  scene.add<label::SelectDirector>(panels.DirectorSelect, game, panels);
  scene.add<label::VideoTypePanel>(panels.popups, game, panels);
  // Takes over resume_month, so a screen added after this line cannot use that parameter.
  scene.add<label::VideoFinish>(panels.VideoPanel, game, panels.VideoPanel, std::move(resume_month));
  scene.add<label::VideoAwards>(panels.VideoAwards, game, panels);
}

}  // namespace app
