/*
 * Drives the album wizard, the in-production panel and the release screen through a real scene,
 * with buttons pressed by direct calls and time moved by frames. The fixture's album already holds
 * the studio and both artists, so wizard tests free them first. Release tests finish the album,
 * call Panel_PlytaCompilation_ON and only then show the panel. Results are read from widget texts,
 * button states and the shared game state.
 */
#include "app/album_screens.h"

#include "album_fixture.h"
#include "albums/screens/album_in_production.h"
#include "albums/screens/album_release.h"
#include "albums/screens/album_wizard.h"
#include "support/frames.h"

namespace label {
namespace {

using ::testing::ElementsAre;

class AlbumScreens : public AlbumTest {
 protected:
  AlbumScreens() {
    app::add_album_screens(scene, game, panels, [this] { ++months_resumed; });
  }

  void choose(NowaPlytaController& wizard, bool producent) {
    wizard.SelectArtist(producent);
    wizard.SelectArtistOFF_Accept();
    support::run_for(scene, 0.6);
  }

  // Frees by hand what the fixture's running album occupies, because a new album is refused while
  // no studio, artist or producer is free.
  NowaPlytaController& wizard_with_free_studio() {
    studio.open = performer.avaible_newcd = producer.avaible_newcd = true;
    state.PlytaInProductionUse = false;
    panels.open_album_wizard();
    return *scene.find<NowaPlytaController>();
  }

  MainPanels panels;
  engine::Scene scene;
  int months_resumed = 0;
};

TEST_F(AlbumScreens, TheNextCandidateBouncesAtTheEnd) {
  // Braced elements are evaluated from left to right, so the ids stand in signing order. The list
  // opens on ids[0], and four presses give 1, 2, 1, 2: a press on the last candidate steps back by
  // one instead of wrapping round to ids[0].
  const std::array ids{performer.id, sign_artist(2)->id, sign_artist(1)->id};
  NowaPlytaController& wizard = wizard_with_free_studio();
  wizard.SelectArtist(false);
  std::vector<int> shown;
  for (int press = 0; press < 4; ++press) {
    wizard.SelectArtistNext();
    shown.push_back(state.ID);
  }
  EXPECT_THAT(shown, ElementsAre(ids[1], ids[2], ids[1], ids[2]));
}

TEST_F(AlbumScreens, TheCandidateArrowsLookLiveOnlyWhereTheyAct) {
  // A name that is not found also counts as dead, so a false answer alone proves little. The true
  // answers for both names further down show that the widgets exist.
  const auto live = [](const engine::Group& group, std::string_view name) {
    const auto member = std::ranges::find(group.members(), name, &engine::Widget::widget_name);
    return member != group.members().end() && (*member)->widget_state().interactable;
  };
  NowaPlytaController& wizard = wizard_with_free_studio();
  wizard.SelectArtist(true);
  ASSERT_EQ(state.ARTIST_TEMP.size(), 1);
  EXPECT_FALSE(live(wizard, "SelectArtistNext"));
  EXPECT_FALSE(live(wizard, "SelectArtistBack"));

  sign_artist(2);
  wizard.SelectArtist(false);
  EXPECT_TRUE(live(wizard, "SelectArtistNext"));
  EXPECT_FALSE(live(wizard, "SelectArtistBack"));
  // On the last of two candidates Next stays live, because it bounces back to the first.
  wizard.SelectArtistNext();
  EXPECT_TRUE(live(wizard, "SelectArtistNext"));
  EXPECT_TRUE(live(wizard, "SelectArtistBack"));
}

TEST_F(AlbumScreens, AWizardClosedOnItsLastPageReopensOnItsFirst) {
  NowaPlytaController& wizard = wizard_with_free_studio();
  choose(wizard, true);
  EXPECT_FALSE(wizard.PierwszePanel.Pierwsze_Next_Button.interactable());
  choose(wizard, false);
  wizard.DOL_NEXT_CLICK_FIRST();
  wizard.TrzeciePanel2.GuestSlider.set(500'000);
  wizard.DOL_NEXT_CLICK_3_2();
  wizard.PanelOFF();
  support::run_for(scene, 0.5);

  // Reopening must forget the chosen artists and the guest's 500'000 as well as the page.
  wizard.PanelON();
  EXPECT_TRUE(wizard.PierwszePanel.shown());
  EXPECT_FALSE(wizard.CzwartePanel.shown());
  EXPECT_FALSE(wizard.PierwszePanel.Pierwsze_Next_Button.interactable());
  EXPECT_TRUE(wizard.TrzeciePanel2.NoGuest.shown());
}

TEST_F(AlbumScreens, TheRevealEndsOnStep491AndClosesOnce) {
  stages::finish_album(game);
  Panel_PlytaCompilation_ON(game);
  panels.Panel_PlytaCompilation.show();
  auto& release = *scene.find<PlytaFinishCompilation>();
  scene.frame(0);
  // At a tenth of a second a step, 49.05 s falls half way between steps 490 and 491, clear of
  // rounding, and the next 0.1 s crosses step 491. Closing before that has no effect.
  scene.frame(49.05);
  const std::string counted = release.SoldText.get();
  release.Panel_PlytaCompilation_OFF();
  EXPECT_EQ(months_resumed, 0);

  scene.frame(0.1);
  EXPECT_EQ(release.ocena.get(), std::to_string(album.quality) + " / 100");
  EXPECT_EQ(release.SoldText.get(), counted);
  // With streaming open, closing also queues the album's id for it. One id and one resumed month
  // show that the second close did nothing.
  state.SpotifyOpen = true;
  release.Panel_PlytaCompilation_OFF();
  release.Panel_PlytaCompilation_OFF();
  EXPECT_EQ(months_resumed, 1);
  EXPECT_THAT(game.AlbumsIDStreams, ElementsAre(album.id));
}

TEST_F(AlbumScreens, TheFlickeringRatingStaysOnTheScale) {
  stages::finish_album(game);
  performer.CA = producer.CA = studio.quality_for(performer.typ) = 10;
  performer.record = producer.record = 99;
  wytwornia.GoldenTime = true;
  always_draw(kHigh);
  Panel_PlytaCompilation_ON(game);
  panels.Panel_PlytaCompilation.show();
  support::run_for(scene, 0.5);
  EXPECT_EQ(scene.find<PlytaFinishCompilation>()->ocena.get(), "100 / 100");
}

TEST_F(AlbumScreens, APreorderPromotionGetsDearerOnlyAfterItsCharge) {
  wytwornia.level = 3;
  auto& panel = *scene.find<PlytaInProduction>();
  panel.promote();
  // No handler is connected to the launch event yet, so no request is made and settling leaves the
  // price step at 1.
  settle_preorder_promotion(game);
  EXPECT_EQ(state.preorderpromote, 1) << "a refused launch";

  panel.PromoteAlbumMethod2.connect([this] { game.requests.PromoteAlbum.create = true; });
  panel.promote();
  EXPECT_EQ(promotion_charge(game, album), 60'000);
  settle_preorder_promotion(game);
  EXPECT_EQ(promotion_charge(game, album), 240'000);
}

}  // namespace
}  // namespace label
