/*
 * Runs scenes frame by frame and checks which callbacks of their controllers fire, and when. Probe
 * writes its starts and updates to a shared Log that the tests compare whole, so the order of
 * calls counts too. SceneTest holds one scene with an outer Probe, while the loader test builds
 * its scenes through SceneLoader. Time moves only by the seconds passed to frame().
 */
#include "engine/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/fading_controller.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class Probe final : public common::FadingController {
 public:
  Probe(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

  // Hidden at first, so a guest placed here does not start until a test shows the panel.
  Panel inner{this, "inner", kHidden};

 private:
  void start() override { log_.push_back(name_ + " start"); }
  void update() override { log_.push_back(name_ + " update"); }

  Log& log_;
  std::string name_;
};

class SceneTest : public testing::Test {
 protected:
  // Empties the log as well, so each expectation covers only the frames since the last one.
  Log take_log() { return std::exchange(log, {}); }

  Log log;
  Scene scene;
  // Uses log and scene, so it must stay declared after both.
  Probe& outer = scene.add<Probe>(scene.root(), log, "outer");
};

TEST_F(SceneTest, AControllerStartsWhenFirstShownAndUpdatesWhileAllItsAncestorsShow) {
  scene.add<Probe>(outer.inner, log, "guest");
  scene.frame(0.1);
  EXPECT_EQ(take_log(), (Log{"outer start", "outer update"}));

  outer.inner.show();
  scene.frame(0.1);
  EXPECT_EQ(take_log(), (Log{"guest start", "outer update", "guest update"}));

  // The frame while outer is hidden logs nothing, and showing it again causes no second start.
  outer.hide();
  scene.frame(0.1);
  outer.show();
  scene.frame(0.1);
  EXPECT_EQ(take_log(), (Log{"outer update", "guest update"}));
}

TEST_F(SceneTest, ASlowFrameRunsEveryDueTickAndCancellingStopsAllAtOnce) {
  int fast = 0;
  int slow = 0;
  outer.repeat(0.095, 0.034, [&] {
    if (++fast == 98) outer.cancel_repeats();
  });
  outer.repeat(1, 1, [&] { ++slow; });
  // Ticks fall at 0.095 + n * 0.034, so n = 0 to 96 makes 97 within these 3.359 seconds; slow
  // ticks at 1, 2 and 3.
  scene.frame(0.095 + 96 * 0.034);
  EXPECT_EQ(std::pair(fast, slow), std::pair(97, 3));
  // The 98th fast tick, at 3.393, cancels both before slow's fourth at 4.
  scene.frame(10);
  EXPECT_EQ(std::pair(fast, slow), std::pair(98, 3));
}

TEST_F(SceneTest, RoutinesOutliveHidingButNotTheirController) {
  Copy<Probe> popup;
  // Each callback adds its own power of ten, so the sum tells which ones ran.
  int finished = 0;
  outer.after(1, [&] { finished += 1; });
  Probe& guest = popup.create(outer, outer.inner, log, "guest");
  guest.after(1, [&] { finished += 10; });
  guest.spawn<Probe>(guest.inner, log, "its guest")->after(1, [&] { finished += 100; });
  const auto late_reply = guest.while_alive([&] { finished += 1000; });

  outer.hide();
  popup.destroy();
  popup.destroy();
  scene.frame(0.5);
  scene.frame(0.5);
  late_reply();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(popup.get(), nullptr);
  EXPECT_THAT(outer.inner.guests(), testing::IsEmpty());
}

TEST_F(SceneTest, AFadeStepsAtOnceAndEndsOneFrameAfterItsLastStep) {
  // fade_out takes its first step at once, with this frame's length.
  scene.frame(0.04);
  outer.inner.show();
  outer.fade_out(outer.inner, 0.3);
  EXPECT_TRUE(outer.inner.closing());
  EXPECT_NEAR(outer.inner.alpha(), 1 - 0.04 / 0.3, 1e-6);

  // Seven steps reach 0.28 of 0.3 seconds; the eighth passes the end and alpha stops at 0.
  for (int step = 2; step <= 8; ++step) scene.frame(0.04);
  EXPECT_EQ(outer.inner.alpha(), 0);
  EXPECT_TRUE(outer.inner.shown());
  scene.frame(0.04);
  EXPECT_FALSE(outer.inner.shown());
  EXPECT_FALSE(outer.inner.closing());
}

TEST(SceneLoader, LoadsAfterTheFrameAndRebuildsTheCurrentScene) {
  Log log;
  SceneLoader loader;
  loader.define("A", [&](Scene& scene) { scene.add<Probe>(scene.root(), log, "a"); });
  loader.load("A");
  Probe& first = *loader.scene().find<Probe>();
  // Due at 5 seconds, well inside the frame of 10, but the rebuild drops it with its controller.
  first.after(5, [&] { log.emplace_back("stale"); });
  first.load_scene("A");
  EXPECT_EQ(loader.loads(), 1);

  loader.frame(1);
  loader.frame(10);
  EXPECT_EQ(log, (Log{"a start", "a update", "a start", "a update", "a update"}));
}

}  // namespace
}  // namespace engine
