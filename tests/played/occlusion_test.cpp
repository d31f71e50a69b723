/*
 * Loads small QML windows from strings and checks when moving items count as covered by what is
 * drawn above them. The first test puts one part at a series of places in a fixed scene and
 * compares the answer for each with a table. The second steps a spark through its clock and its
 * hiding switch, to show that a hidden spark is left alone until it is drawn again. Both look
 * their items up by objectName, so the names in the QML must match the lookups.
 */
#include "frontend/bridge/occlusion.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

#include "frontend/bridge/spark_drift.h"

namespace frontend {
namespace {

// A field of moving parts under boxes of every kind, at half scale as the game's canvas may be.
constexpr const char* kScene = R"(
import QtQuick
Window {
    width: 640; height: 360
    Item {
        scale: 0.5; transformOrigin: Item.TopLeft; width: 1280; height: 720
        Rectangle { x: 0; y: 0; width: 300; height: 300; color: "#101010" }
        Item {
            objectName: "field"; anchors.fill: parent
            Rectangle { objectName: "part"; width: 10; height: 10; radius: 5; color: "white" }
        }
        Rectangle { x: 400; y: 0; width: 300; height: 200; radius: 20; color: "#1E1A2E"; border.width: 2 }
        Rectangle { x: 800; y: 0; width: 300; height: 200; color: "#801E1A2E" }
        Rectangle { x: 0; y: 400; width: 300; height: 200; color: "#1E1A2E"; opacity: 0.9 }
        Rectangle {
            x: 400; y: 400; width: 300; height: 200
            gradient: Gradient { GradientStop { position: 0; color: "red" } GradientStop { position: 1; color: "blue" } }
        }
        Rectangle {
            x: 800; y: 400; width: 300; height: 200
            gradient: Gradient { GradientStop { position: 0; color: "red" } GradientStop { position: 1; color: "#00000000" } }
        }
        Item {
            x: 0; y: 620; width: 1280; height: 50; clip: true
            Rectangle { x: 0; y: 0; width: 300; height: 100; color: "#1E1A2E" }
        }
    }
}
)";

// The position is the part's top left corner in the field's own units, before the scale of 0.5.
// The part reaches 10 further right and down, so at x 395 it spans 395 to 405, across a box that
// starts at 400.
struct Place {
  const char* what;
  double x;
  double y;
  bool hidden;
};

TEST(Occlusion, HidesOnlyWhatAnOpaqueBoxAboveCoversWhole) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(kScene, {});
  // Declared after the engine and the component, so it is destroyed before them.
  const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  auto* field = window->findChild<QQuickItem*>("field");
  auto* part = window->findChild<QQuickItem*>("part");
  ASSERT_TRUE(field != nullptr && part != nullptr);
  Occlusion occlusion;
  occlusion.set_item(field);

  // At (402, 2) the part's corner lies about 25 from (420, 20), the centre of a rounding of radius
  // 20, so it sticks out. The clipping item shows y 620 to 670, so its box covers the part at 640
  // but not at 680.
  const auto places = std::to_array<Place>({
      {"under a box drawn beneath the field", 100, 100, false},
      {"in the middle of a round box with a border", 520, 80, true},
      {"in a round corner", 402, 2, false},
      {"across the box's edge", 395, 80, false},
      {"under a translucent box", 900, 80, false},
      {"under a faded box", 100, 480, false},
      {"under an opaque gradient", 520, 480, true},
      {"under a gradient that fades out", 920, 480, false},
      {"under the shown part of a clipped box", 100, 640, true},
      {"under the part of a box that is clipped away", 100, 680, false},
      {"in the open", 1200, 300, false},
  });
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    part->setPosition({place.x, place.y});
    EXPECT_EQ(occlusion.hides(*part), place.hidden);
  }
}

TEST(SparkDrift, MovesSparksWithTimeAndHidesThemUnderABoxOnlyWhileItHides) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  // The black rectangle comes after the field and so is drawn above it. The field ends at 360 of
  // 400 across and 260 of 300 down, so a spark within it is covered whole.
  component.setData(R"(
import QtQuick
Window {
    width: 400; height: 300
    Item { objectName: "field"; x: 40; y: 40; width: 320; height: 220; Item { objectName: "spark"; width: 8; height: 8 } }
    Rectangle { width: 400; height: 300; color: "black" }
}
)",
                    {});
  const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  auto* spark = window->findChild<QQuickItem*>("spark");
  ASSERT_NE(spark, nullptr);
  SparkDrift drift;
  drift.set_field(window->findChild<QQuickItem*>("field"));
  drift.add(spark, 3);
  const QPointF start = spark->position();
  const double start_opacity = spark->opacity();
  EXPECT_TRUE(spark->isVisible());
  drift.set_time(0.1);
  const QPointF later = spark->position();
  const double later_opacity = spark->opacity();
  EXPECT_NE(later, start);
  // Time goes back to 0 before hiding starts, so that the spark is held at `start`, which differs
  // from `later`.
  drift.set_time(0);
  drift.set_hiding(true);
  EXPECT_FALSE(spark->isVisible());
  // One that is not drawn stays where it was, and comes out where the time has taken it.
  drift.set_time(0.1);
  EXPECT_FALSE(spark->isVisible());
  EXPECT_EQ(spark->position(), start);
  EXPECT_EQ(spark->opacity(), start_opacity);
  drift.set_hiding(false);
  EXPECT_TRUE(spark->isVisible());
  // The same time must give the same place and opacity, whether the spark was shown or hidden when
  // the time was set.
  EXPECT_EQ(spark->position(), later);
  EXPECT_EQ(spark->opacity(), later_opacity);
}

}  // namespace
}  // namespace frontend
