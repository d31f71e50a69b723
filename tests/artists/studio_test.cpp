/*
 * Exercises the recording studio: buying equipment, hiring engineers, changing and improving its
 * genre, and previewing acoustics. The fixture selects the first studio through t_view and starts
 * with no cash, so that amounts spent show up directly as a negative balance. The tests call the
 * rules in the order a player would and then compare the cash, the studio and the catalogues in
 * the state.
 */
#include "artists/rules/studio.h"

#include <gmock/gmock.h>

#include <set>

#include "artists/screens/acoustics.h"
#include "support/label_fixture.h"

namespace label {
namespace {

class RecordingStudio : public support::LabelFixture {
 protected:
  RecordingStudio() {
    state.t_view = "STUDIO1";
    wytwornia.cash = 0;
  }

  // Hiring goes by an id from Realizatorzy_temp, so select_engineers has to fill that list first.
  EngineerPtr hire_first() {
    select_engineers(game);
    hire_engineer(game, state.Realizatorzy_temp.nth_id(0));
    return studio.realizator;
  }

  // Merges the stars of all device catalogues with the engineers' skills. As a set it drops
  // duplicates and shows just which levels occur.
  std::set<int> equipment_levels() const {
    std::set<int> levels;
    for (const DeviceKind& kind : kDeviceKinds) {
      for (const DevicePtr& device : (state.*kind.catalogue).values()) levels.insert(device->star);
    }
    for (const EngineerPtr& engineer : state.Realizatorzy.values()) levels.insert(engineer->skill);
    return levels;
  }

  Studio& studio = *state.studio_1;
};

TEST_F(RecordingStudio, EquipmentIsPaidOnceAndWhateverTheCash) {
  const DevicePtr monitors = state.Monitory.nth(4);
  // The second visit repeats all three purchases. The expected cash is the same both times, so a
  // repeated charge for any of them would fail the test.
  for (int visit = 0; visit < 2; ++visit) {
    install_daw(game, 6);
    EXPECT_EQ(buy_device(game, kMonitors, monitors->id), visit == 0);
    hire_first();
    EXPECT_EQ(wytwornia.cash, -12'000 - monitors->price - studio.realizator->salary);
  }
  EXPECT_EQ(studio.DAW_STAR, 10);
  EXPECT_EQ(kMonitors.installed_in(studio), monitors);
  EXPECT_EQ(kMixer.installed_in(studio), nullptr);
}

TEST_F(RecordingStudio, AGenreChangeIsChargedAndDismissesTheEngineer) {
  wytwornia.level = 2;
  const EngineerPtr engineer = hire_first();
  // A value set by hand, to show that the refused change leaves the engineers untouched.
  engineer->skill = 9;
  wytwornia.cash = 1'200'000;
  EXPECT_FALSE(change_studio_genre(game, kPop));
  EXPECT_EQ(game.requests.InfoPanel.text, " You do not have enough money.");
  EXPECT_EQ(engineer->skill, 9);

  // This change costs 1,000,000 and leaves 200,000. It also closes the studio and empties the
  // engineer's post, and the next selection lists engineers of the new genre.
  EXPECT_TRUE(change_studio_genre(game, kRock));
  EXPECT_EQ(wytwornia.cash, 200'000);
  EXPECT_FALSE(studio.exist);
  EXPECT_EQ(studio.realizator, nullptr);
  select_engineers(game);
  EXPECT_EQ(state.Realizatorzy_temp.size(), 11);
  EXPECT_EQ(state.Realizatorzy_temp.nth(0)->job, kRock);
}

TEST_F(RecordingStudio, KeepingTheGenreDrawsTheEquipmentAnewForFree) {
  const EngineerPtr engineer = hire_first();
  const std::pair<int, std::set<int>> cases[] = {{1, {1}}, {2, {1}}, {4, {1, 2, 3}}, {5, {3, 4}}, {10, {8, 9}}};
  // The drawn levels stay below the studio's quality, except at quality 1: quality 5 gives exactly
  // 3 and 4. The hired engineer keeps his post, and his salary remains the only expense.
  for (const auto& [quality, levels] : cases) {
    studio.quality_for(studio.typ) = quality;
    EXPECT_TRUE(change_studio_genre(game, studio.typ));
    EXPECT_EQ(equipment_levels(), levels);
  }
  EXPECT_EQ(studio.realizator, engineer);
  EXPECT_EQ(wytwornia.cash, -engineer->salary);
}

TEST_F(RecordingStudio, UpgradesTrainTheGenresEngineersUpToTheTopLevel) {
  for (const EngineerPtr& engineer : state.Realizatorzy.values()) engineer->skill = 8;
  studio.quality_for(kReggae) = 7;
  // Exactly the price of the step from 7 to 8, which is not enough: the cash has to exceed it.
  wytwornia.cash = 14'000'000;
  improve_genre(game, kReggae);
  EXPECT_EQ(studio.quality_for(kReggae), 7);

  wytwornia.cash = 200'000'000;
  // Three taps pay for the steps to 8, 9 and 10, and the fourth only reports the top level. Skill
  // stops at 10 too, so the reggae engineers rise from 8 by two and not by three.
  for (int tap = 0; tap < 4; ++tap) improve_genre(game, kReggae);
  EXPECT_EQ(game.requests.InfoPanel.text, "Max Level");
  EXPECT_EQ(wytwornia.cash, 200'000'000 - 14'000'000 - 48'000'000 - 54'000'000);
  for (const EngineerPtr& engineer : state.Realizatorzy.values()) {
    EXPECT_EQ(engineer->skill, engineer->job == kReggae ? 10 : 8);
  }
}

TEST_F(RecordingStudio, AnUpgradeCompletesItsOwnGenresGoalWhileTimeIsLeft) {
  wytwornia.cash = 200'000'000;
  Goal& goal = wytwornia.zadanie;
  goal.type = 26;
  goal.ilosc = 3;
  goal.time = 1;
  // Rap is not the genre of this goal, so its upgrade neither completes the goal nor asks for the
  // goal window. The first pop upgrade asks for the window, and the second completes the goal and
  // returns true.
  EXPECT_FALSE(improve_genre(game, kRap));
  EXPECT_FALSE(game.requests.GoalManager.create);
  EXPECT_FALSE(improve_genre(game, kPop));
  EXPECT_TRUE(game.requests.GoalManager.create);
  EXPECT_TRUE(improve_genre(game, kPop));
  EXPECT_TRUE(goal.completed);
  goal.time = 0;
  EXPECT_FALSE(improve_genre(game, kPop));
}

TEST_F(RecordingStudio, AcousticsAreOnlyPreviewedForTheRecordingStudio) {
  MainPanels panels;
  Studio_acustic acoustics(game, panels.open_acoustics);
  for (const char* view : {"STUDIO1", "STUDIO2"}) {
    state.t_view = view;
    acoustics.on();
    acoustics.minus();
    // Twelve taps overshoot the top value of 10. The second studio keeps the result, while the
    // first stays at 1 because its change is only a preview.
    for (int tap = 0; tap < 12; ++tap) acoustics.plus();
  }
  EXPECT_EQ(studio.acustic, 1);
  EXPECT_EQ(state.studio_2->acustic, 10);
  EXPECT_EQ(wytwornia.cash, 0);
}

}  // namespace
}  // namespace label
