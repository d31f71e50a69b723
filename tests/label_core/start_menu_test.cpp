/*
 * Plays through the start menu by calling its button handlers, dragging its knobs and running the
 * scene for given times, then reads captions, panels and the scene requested next. Loading screens
 * and slot cards need time to pass, so a check made without run_for would see the state before
 * them.
 */
#include <gmock/gmock.h>

#include "app/menu_screens.h"
#include "engine/files.h"
#include "label_core/rules/saves.h"
#include "label_core/screens/slot_panel.h"
#include "support/frames.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using support::run_for;
using ::testing::HasSubstr;

// The order of the members matters: the menu is built into scene, and the slot panel can be found
// there only afterwards.
class StartMenu : public support::LabelFixture {
 protected:
  void open_ceo_page() {
    run_for(scene, 0);
    menu.PanelOn();
    menu.campaings_1();
    menu.LoadingScreenMethod();
    run_for(scene, 3.5);
  }

  engine::Scene scene;
  QV_MENU& menu = app::add_menu_screens(scene, game);
  CeoPage& ceo = menu.PersonalDetails;
  SaveLoadSystem& slots = *scene.find<SaveLoadSystem>();
};

TEST_F(StartMenu, EachCampaignIsUnlockedByItsOwnKey) {
  // A stored 0 is enough to unlock the second campaign, and it leaves the first one locked.
  game.preferences().set("C5", 0);
  menu.PanelOn();
  EXPECT_EQ(menu.Select1.caption(), "LOCKED");
  EXPECT_FALSE(menu.Select1.interactable());
  EXPECT_EQ(menu.Select2.caption(), "SELECT");
  EXPECT_TRUE(menu.Select2.interactable());
}

TEST_F(StartMenu, GenresWrapAndOutliveTheWizardWhileLogosStopAndReset) {
  NewGameWizard& wizard = menu.Panel;
  menu.PanelOn();
  wizard.BackGenre();
  wizard.back_kolor();
  // Twelve presses are more than there are logos, so the choice must stop at the tenth.
  for (int press = 0; press < 12; ++press) wizard.next_logo();
  EXPECT_EQ(wizard.LOGO.get(), "Loga/10");
  EXPECT_EQ(wizard.KOLOR.get(), "Kolory/1");

  menu.PanelOn();
  EXPECT_EQ(wizard.LOGO.get(), "Loga/1");
  EXPECT_EQ(wizard.MusicGenre.get(), "MusicGenre/6");
  wizard.NextGenre();
  EXPECT_EQ(wizard.MusicGenre.get(), "MusicGenre/1");
}

TEST_F(StartMenu, OneDragMayOvershootThePointsButNoFurtherOne) {
  open_ceo_page();
  ceo.PersonalNegotiate.drag_to(19);
  EXPECT_EQ(ceo.PersonalNegotiate.get(), 15);
  ceo.PersonalNegotiate.drag_to(14);
  ceo.PersonalMarketing.drag_to(12);
  EXPECT_EQ(ceo.PersonalPoints.get(), "Available points: 0");
  // With no points left a raise is refused: asked for 6, the knob ends at 5.
  ceo.PersonalRecord.drag_to(6);
  EXPECT_EQ(ceo.PersonalRecord.get(), 5);

  ceo.ResetPoints();
  ceo.PersonalRecord.drag_to(1);
  ceo.PersonalRecord.drag_to(19.5);  // the knob slips past zero
  EXPECT_EQ(ceo.PersonalPoints.get(), "Available points: 14");
}

TEST_F(StartMenu, TheGameStartsOnceWithSkillsRoundedToEven) {
  open_ceo_page();
  ceo.PersonalNegotiate.drag_to(7.5);
  ceo.PersonalMarketing.drag_to(6.5);
  ceo.PersonalRecord.drag_to(10.5);
  menu.LoadingScreenMethod2();
  run_for(scene, 1.6);
  EXPECT_EQ(scene.next_scene(), std::nullopt);
  run_for(scene, 0.2);
  EXPECT_EQ(scene.next_scene(), "MainScene");
  // Halves go to the even neighbour: 7.5 gives 8, 6.5 gives 6 and 10.5 gives 10. Rounding halves
  // up would give 8, 7 and 11.
  EXPECT_EQ((std::array{state.ceo.negotiate, state.ceo.marketing, state.ceo.managment}), (std::array{8, 6, 10}));
  EXPECT_TRUE(state.new_game_tuto);

  // Starting a game uses up ids, so an unchanged id_next shows that later frames do not start it
  // again.
  const int id_next = state.id_next;
  run_for(scene, 3);
  EXPECT_EQ(state.id_next, id_next);
}

TEST_F(StartMenu, AShortResourceIsNamedAndTheMenuStays) {
  platform.services.texts.replace("Rock2018", {"The Only Band"});
  platform.services.texts.replace("cytaty", {});
  open_ceo_page();
  ceo.PersonalRecord.drag_to(15);
  menu.LoadingScreenMethod2();
  run_for(scene, 2);
  EXPECT_EQ(scene.next_scene(), std::nullopt);
  EXPECT_FALSE(menu.LoadingScreen.shown());
  EXPECT_THAT(menu.HelpText.get(), HasSubstr("Rock2018"));
}

TEST_F(StartMenu, ADamagedSaveFileIsReportedAtTheStart) {
  // These five bytes are the beginning of the file's magic, so the file counts as cut short. It is
  // written after the menu was built, so the first frame must do the reading.
  ASSERT_FALSE(engine::replace_file(SaveLoad2(game).path(), "TCLAB"));
  run_for(scene, 0);
  EXPECT_TRUE(menu.HelpPanel.shown());
  EXPECT_THAT(menu.HelpText.get(), HasSubstr("cut short"));
}

TEST_F(StartMenu, AnEmptySlotClosesThePanelAndLoadsNothing) {
  // Another slot is filled so that the file exists and only the chosen slot is empty.
  save(game, 1);
  menu.LoadingScreenMethod3();
  run_for(scene, 0.2);
  ASSERT_TRUE(slots.cards[0].free.shown());
  slots.choose(0);
  EXPECT_FALSE(menu.LoadObject.shown());
  EXPECT_EQ(scene.next_scene(), std::nullopt);
}

TEST_F(StartMenu, TheAutosaveLineIsInertWhileSaving) {
  save(game, kAutosaveSlot);
  // Differs from the saved round 1, so a load would show.
  state.tura = 12;
  game.requests.SaveLoadSystem = {.create = true, .load = false};
  menu.LoadObject.show();
  run_for(scene, 0);
  EXPECT_EQ(slots.autosave.caption(), "Autosave: NEW BAD LABEL Round: 1");
  slots.load_autosave();
  EXPECT_EQ(state.tura, 12);
}

}  // namespace
}  // namespace label
