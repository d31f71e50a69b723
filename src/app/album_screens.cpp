/*
 * Adds the album screens to the main scene, each under its own host panel, and connects the signal
 * that opens the wizard. The wizard comes first because the candidate's card is placed inside it.
 */
#include "app/album_screens.h"

#include "albums/screens/album_decision.h"
#include "albums/screens/album_in_production.h"
#include "albums/screens/album_release.h"
#include "albums/screens/album_wizard.h"
#include "albums/screens/certification_effects.h"
#include "artists/screens/signed_artist.h"

namespace app {

void add_album_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels,
                       std::function<void()> resume_month) {
  auto& wizard = scene.add<label::NowaPlytaController>(panels.popups, game);
  scene.add<label::SignedArtistCard>(wizard.candidate, game);
  // The callback keeps a reference, so the wizard must live as long as this signal can fire.
  panels.open_album_wizard.connect([&wizard] { wizard.PanelON(); });

  scene.add<label::PlytaInProduction>(panels.PlytaInPruduction, game, panels.PlytaInPruduction);
  scene.add<label::PlytaTracklist>(panels.plytatracklist, game, panels.plytatracklist);
  // The only screen here that receives resume_month, which is why it can be moved.
  scene.add<label::PlytaFinishCompilation>(panels.Panel_PlytaCompilation, game, panels.Panel_PlytaCompilation,
                                           std::move(resume_month));
  scene.add<label::CertificationEffects>(panels.topmost, game);
}

}  // namespace app
