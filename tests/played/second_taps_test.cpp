#include <fmt/core.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>

#include "driver/controls.h"
#include "driver/player.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "frontend/game_window.h"
#include "frontend/item_search.h"

// Every accept and close control of both games, on every screen that the gallery shows, tapped as a thumb taps: when
// the first tap closes the control's panel or opens another, further taps at the same place 0.05, 0.15 and 0.3 s
// later reach nothing.
namespace driver {
namespace {

constexpr double kFrame = 1.0 / 60;
// Seconds after the first tap, in frames of the driver's clock.
constexpr int kLaterTaps[] = {3, 9, 18};

std::vector<std::string> gallery_scripts() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TUNECREST_GALLERY)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

bool starts(const std::string& line, std::string_view command) {
  const std::string_view word = engine::trimmed(line);
  return word.starts_with(command) && (word.size() == command.size() || word[command.size()] == ' ');
}

// The surfaces of the modal overlays that show.
std::vector<QQuickItem*> modal_surfaces(QQuickItem& root) {
  std::vector<QQuickItem*> surfaces = frontend::drawn_items(root);
  std::erase_if(surfaces, [](const QQuickItem* item) { return !item->property("coversScreen").toBool(); });
  return surfaces;
}

// The surface of the overlay that the item lies in, or null for the screen beneath all overlays.
QQuickItem* surface_of(QQuickItem* item) {
  while (item != nullptr && item->parentItem() != nullptr && !item->property("coversScreen").isValid()) {
    item = item->parentItem();
  }
  return item != nullptr && item->property("coversScreen").isValid() ? item : nullptr;
}

class SecondTaps : public ::testing::TestWithParam<std::string> {
 protected:
  // The script before the line that takes a picture, from the stage that it last set, and without pictures.
  std::string prefix(std::size_t shot) const {
    std::size_t from = 0;
    for (std::size_t line = 0; line < shot; ++line) {
      if (starts(lines_[line], "stage")) from = line;
    }
    std::string script;
    for (std::size_t line = from; line < shot; ++line) {
      if (!starts(lines_[line], "shot")) script += lines_[line] + '\n';
    }
    return script;
  }

  static std::vector<std::string> accept_and_close_controls(Player& player) {
    std::vector<std::string> names;
    for (const Control& control : player.controls()) {
      const bool wanted = (control.closes || control.primary) && !control.name.empty();
      if (wanted && std::ranges::count(names, control.name) == 0) names.push_back(control.name);
    }
    return names;
  }

  // What went wrong, if anything, when the first tap on the control closes its panel, opens a modal one or replaces
  // the scene.
  static std::string tap_twice(Player& player, const std::string& name) {
    player.controls();  // lays the window out
    const Target target = find_control(*player.window().contentItem(), name);
    const QPointer<QQuickItem> surface = surface_of(target.item);
    const bool in_overlay = surface != nullptr;
    const int loads = player.program().scenes.loads();
    std::vector<QPointer<QQuickItem>> modal_before;  // a new surface may take the place of one deleted meanwhile
    for (QQuickItem* each : modal_surfaces(*player.window().contentItem())) modal_before.emplace_back(each);

    player.tap(name);   // lets two frames pass
    player.controls();  // lays out what it changed
    const bool closed =
        in_overlay && (surface.isNull() || !surface->isVisible() || !surface->property("live").toBool());
    const bool opened = std::ranges::any_of(modal_surfaces(*player.window().contentItem()), [&](QQuickItem* each) {
      return std::ranges::none_of(modal_before, [&](const QPointer<QQuickItem>& before) { return before == each; });
    });
    if (!closed && !opened && player.program().scenes.loads() == loads) return "";

    const std::pair<int, int> pixel{static_cast<int>(target.point.x()), static_cast<int>(target.point.y())};
    return acts_again(player, [&](int /*frames*/) { player.tap_at(pixel); });
  }

  // What went wrong, if anything, when Escape presses a control: Back or Escape again a moment later presses nothing.
  // Nor do the keys that nothing binds, Return and Enter, and Space outside a field.
  static std::string escape_twice(Player& player) {
    std::vector<std::string> acted;
    player.window().bridge().on_input = [&](const engine::Widget& widget) { acted.push_back(widget.widget_path()); };
    const bool typing = player.window().activeFocusItem() != nullptr &&
                        player.window().activeFocusItem()->property("controlKind").toString() == "field";
    for (const char* key : {"Return", "Enter", "Space"}) {
      if (key != std::string_view("Space") || !typing) player.key(key);
    }
    if (!acted.empty()) return fmt::format("Return, Enter or Space pressed {}", acted.front());
    player.escape();
    player.window().bridge().on_input = {};
    if (acted.empty()) return "";
    return acts_again(player, [&](int frames) { player.key(frames == kLaterTaps[1] ? "Escape" : "Back"); });
  }

  // The first of what `again` makes act when it comes 0.05, 0.15 and 0.3 s after an input that let two frames pass.
  // It is given how many frames later it comes, and lets two frames pass in turn.
  static std::string acts_again(Player& player, const std::function<void(int)>& again) {
    std::vector<std::string> acted;
    player.window().bridge().on_input = [&](const engine::Widget& widget) { acted.push_back(widget.widget_path()); };
    std::string fault;
    for (int frames = 2; const int later : kLaterTaps) {
      player.wait((later - frames) * kFrame);
      again(later);
      frames = later + 2;
      if (!acted.empty() && fault.empty()) fault = fmt::format("{:.2f} s later, {}", later * kFrame, acted.front());
    }
    player.window().bridge().on_input = {};
    return fault;
  }

  void SetUp() override {
    const auto script = engine::read_file(std::filesystem::path(TUNECREST_GALLERY) / (GetParam() + ".txt"));
    ASSERT_TRUE(script.has_value());
    lines_ = engine::split(*script, '\n');
  }

  std::vector<std::string> lines_;
};

TEST_P(SecondTaps, ReachNothingThatTheFirstOpenedOrUncovered) {
  for (std::size_t shot = 0; shot < lines_.size(); ++shot) {
    if (!starts(lines_[shot], "shot")) continue;
    const std::string before = prefix(shot);
    auto player = std::make_unique<Player>();
    player->play(before);
    const std::vector<std::string> names = accept_and_close_controls(*player);
    for (const std::string& name : names) {
      SCOPED_TRACE(lines_[shot] + ", " + name);
      if (name != names.front()) {
        player = std::make_unique<Player>();
        player->play(before);
      }
      EXPECT_EQ(tap_twice(*player, name), "");
    }
  }
}

TEST_P(SecondTaps, OfBackOrEscapePressNothing) {
  for (std::size_t shot = 0; shot < lines_.size(); ++shot) {
    if (!starts(lines_[shot], "shot")) continue;
    SCOPED_TRACE(lines_[shot]);
    Player player;
    player.play(prefix(shot));
    EXPECT_EQ(escape_twice(player), "");
  }
}

// A panel that opens as another closes holds taps for as long as any panel that opens, however long the one beneath
// takes to fade: a deliberate tap a moment after that on its control, or in its field, acts.
TEST(DeliberateTaps, ReachAPanelThatOpensWhileTheOneBeneathFades) {
  struct Case {
    const char* script;   // ends with the tap that closes one panel and opens another
    const char* control;  // on the panel that opens
  };
  const Case cases[] = {
      {R"(stage rich-beginner
          tap "ARTISTS"
          tap "RAP"
          tap instiateA[0]
          tap "NEGOTIATE"
          wait 1.2
          tap "SUBMIT OFFER")",
       "InfoPanelOFF"},
      {R"(stage star-cast
          tap "SALES"
          tap "NEW ALBUM"
          wait 1
          tap "PERFORMER"
          wait 1
          tap "CHOOSE"
          wait 1
          tap "PRODUCER"
          wait 1
          tap "CHOOSE"
          wait 1
          tap "NEXT"
          tap "NEXT"
          wait 1
          tap "NEXT"
          slide GuestSlider 1500000
          tap "NEXT"
          tap "START PRODUCTION")",
       "InfoCashOFF"},
      {R"(stage first-tax
          tap "NEXT ROUND"
          await "GOT IT"
          wait 2
          tap "GOT IT"
          await "ROUND: 11"
          tap "NEXT ROUND"
          await "INBOX"
          wait 1.2
          tap MessagePanelOFF)",
       "GenreMessageOFF"},
      {R"(stage saved-games
          tap "NEW GAME"
          wait 1.6
          tap campaings_1)",
       "StartMenu.PanelOFF"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.control);
    Player player;
    player.play(each.script);
    const std::pair<int, int> pixel = player.reach(each.control);
    player.wait(frontend::TapGuard::kHold);  // and the two frames that the tap let pass
    player.tap_at(pixel);
    EXPECT_FALSE(player.can_tap(each.control));
  }
}

// On a loaded machine frames come slowly, and a tap is handled as it lands but only the next frame brings the time
// that passed before it: a quarter of a second at most, and then another frame. A second tap 0.1 s after that, where
// the first closed the panel and uncovered another control, may have come 0.1 s after the first: it reaches nothing.
TEST(SecondTaps, ReachNothingWhenFramesComeSlowly) {
  struct Case {
    std::string script;
    const char* control;  // tapped twice, with two slow frames between the taps
  };
  const std::string wizard = R"(stage grown-company
                                 tap "PRODUKCJA"
                                 tap "NOWA GRA"
                                 tap "DALEJ"
                                 tap "LOSUJ TYTUŁ"
                                 tap "DALEJ"
                                 tap "DALEJ"
                                 tap "PC"
                                 tap "DALEJ"
                                 tap "DALEJ"
                                 tap "DALEJ"
                                 tap "DALEJ"
                                 tap "DALEJ"
                                 wait 1
                                 )";
  const Case cases[] = {
      {wizard, "\"STWÓRZ GRĘ\""},  // over NASTĘPNA RUNDA
      {wizard + R"(tap "STWÓRZ GRĘ"
                   tap "NASTĘPNA RUNDA"
                   tap "ZAMKNIJ"
                   await "PODSUMOWANIE MIESIĄCA"
                   wait 1)",
       "\"DALEJ\""},  // the month summary's, over ZARZĄDZANIE
      {"stage rich-beginner\ntap \"STUDIO\"\nwait 0.5\ntap daw_on\ntap \"$6,000\"\nwait 1",
       "\"BUY\""},  // over the MONITORS card
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.control);
    Player player;
    player.play(each.script);
    const auto [x, y] = player.reach(each.control);
    std::vector<std::string> acted;
    player.window().bridge().on_input = [&](const engine::Widget& widget) { acted.push_back(widget.widget_path()); };
    for (const double frame : {0.0, 0.25, 0.1, 0.0}) {
      if (frame > 0) {
        player.window().frame(frame);
        QCoreApplication::processEvents();
      } else {
        QTest::mouseClick(&player.window(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
      }
    }
    player.window().bridge().on_input = {};
    EXPECT_EQ(acted.size(), 1U) << (acted.size() > 1 ? acted[1] : "");
  }
}

// Where the control stands: a slider's value, or how far the area that scrolls it has been scrolled.
double place_of(QQuickItem& control) {
  if (control.property("controlKind").toString() == "slider") {
    return control.property("widget").value<QObject*>()->property("value").toDouble();
  }
  QQuickItem* area = control.parentItem();
  while (area != nullptr && !area->inherits("QQuickFlickable")) area = area->parentItem();
  if (area == nullptr) throw std::runtime_error("the control does not scroll");
  return area->property("contentX").toDouble() + area->property("contentY").toDouble();
}

QPointingDevice* touch_screen() {
  static QPointingDevice* const screen = QTest::createTouchDevice();
  return screen;
}

// As the driver's drag, with a finger.
void drag_by_touch(Player& player, const std::string& control, QPointF by) {
  constexpr int kMoves = 8;
  const QPoint from = find_control(*player.window().contentItem(), control).point.toPoint();
  QTest::QTouchEventSequence touch = QTest::touchEvent(&player.window(), touch_screen(), false);
  touch.press(0, from).commit();
  for (int move = 1; move <= kMoves; ++move) {
    player.wait(kFrame);
    touch.move(0, (from + by * move / kMoves).toPoint()).commit();
    player.controls();  // the window gives the items a finger's moves when it lays out, as before each frame it draws
  }
  player.wait(0.2);
  touch.release(0, (from + by).toPoint()).commit();
  player.wait(2 * kFrame);
}

// A press where taps are held back, as a panel has just closed, opened or replaced the screen, goes on as a drag once
// it moves that far, and scrolls the list or moves the slider beneath; one that hardly moves acts on nothing.
TEST(HeldPresses, GoOnAsDrags) {
  struct Case {
    const char* script;   // ends with the tap that closes, opens or replaces a panel
    const char* control;  // pressed five frames later
    double right = 0;
    double down = 0;
    bool moves = true;
    bool touch = false;  // or the mouse
  };
  const char* const album_closes = R"(stage hit-label
                                      tap "SALES"
                                      tap "ALBUMS"
                                      wait 1
                                      tap list[0]
                                      wait 1
                                      tap InfoPlytaOFF)";
  const char* const candidate_closes = R"(stage grown-company
                                          tap "PRACOWNICY"
                                          tap list[2]
                                          tap Hiring.exit)";
  const char* const offer_opens = R"(stage rich-beginner
                                     tap "ARTISTS"
                                     tap "RAP"
                                     tap instiateA[0]
                                     tap "NEGOTIATE")";
  const Case cases[] = {
      {album_closes, "list[2]", 0, -150},
      {album_closes, "list[2]", 0, 150, false},  // the list stands at its top
      {album_closes, "list[2]", 0, -6, false},
      {candidate_closes, "list[3]", 0, -200},
      {candidate_closes, "list[3]", 0, -200, true, true},
      {candidate_closes, "list[3]", 3, 3, false, true},
      {candidate_closes, "list[3]", 3, 3, false},
      {"stage grown-company\ntap \"PRACOWNICY\"", "list[1]", 0, -200},
      {offer_opens, "procent_slider", 120},
      {offer_opens, "procent_slider", 120, 0, true, true},
      {offer_opens, "procent_slider", -4, 0, false},
      {offer_opens, "procent_slider", 3, 3, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{}, {} by {} {}{}", engine::split(each.script, '\n').back(), each.control, each.right,
                             each.down, each.touch ? " with a finger" : ""));
    Player player;
    player.play(each.script);
    player.wait(3 * kFrame);
    const Target target = find_control(*player.window().contentItem(), each.control);
    ASSERT_TRUE(player.window().holds_press_at(target.point));
    const QPointer<QQuickItem> control = target.item;
    const double before = place_of(*control);
    const bool slider = control->property("controlKind").toString() == "slider";

    std::vector<std::string> acted;
    player.window().bridge().on_input = [&](const engine::Widget& widget) { acted.push_back(widget.widget_path()); };
    if (each.touch) {
      drag_by_touch(player, each.control, {each.right, each.down});
    } else {
      player.drag(each.control, each.right, each.down);
    }
    player.window().bridge().on_input = {};
    ASSERT_FALSE(control.isNull());
    EXPECT_EQ(place_of(*control) != before, each.moves);
    EXPECT_EQ(acted.empty(), !(slider && each.moves)) << (acted.empty() ? "" : acted.front());
  }
}

// A place where nothing takes a press: a finger that rested on a control would have the window make its mouse's
// press, and the other finger's presses would make none.
QPoint bare_point(QQuickItem& root) {
  const std::vector<QQuickItem*> items = frontend::drawn_items(root);
  for (int y = 8; y < root.height(); y += 16) {
    for (int x = 8; x < root.width(); x += 16) {
      const bool taken = std::ranges::any_of(items, [&](const QQuickItem* item) {
        const bool takes = item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
        return takes && item->isEnabled() && item->contains(item->mapFromScene(QPointF(x, y)));
      });
      if (!taken) return {x, y};
    }
  }
  throw std::runtime_error("every place takes presses");
}

// A thumb that opens a panel and taps on it while another finger rests on the screen: its presses come within the
// resting finger's touch, and the one on the panel is held back for as long as a first finger's would be.
TEST(SecondFinger, IsHeldBackLikeTheFirst) {
  struct Case {
    double later;  // seconds between the thumb's taps
    bool acts;
  };
  QPointingDevice* const screen = touch_screen();
  for (const Case each : {Case{0.05, false}, Case{0.15, false}, Case{0.4, true}}) {
    SCOPED_TRACE(each.later);
    Player player;
    player.play("stage rich-beginner");
    const auto [x, y] = player.reach("ExitPanelOn");
    const QPoint resting = bare_point(*player.window().contentItem());
    QTest::QTouchEventSequence touch = QTest::touchEvent(&player.window(), screen, false);
    touch.press(0, resting).commit();
    player.wait(kFrame);
    touch.stationary(0).press(1, {x, y}).commit();
    touch.stationary(0).release(1, {x, y}).commit();
    player.controls();  // lays out the panel that it opened
    const QPoint save = find_control(*player.window().contentItem(), "ExitPanelSave").point.toPoint();

    std::vector<std::string> acted;
    player.window().bridge().on_input = [&](const engine::Widget& widget) { acted.push_back(widget.widget_path()); };
    player.wait(each.later);
    touch.stationary(0).press(1, save).commit();
    touch.stationary(0).release(1, save).commit();
    touch.release(0, resting).commit();
    player.window().bridge().on_input = {};
    EXPECT_EQ(acted.size(), each.acts ? 1 : 0);
  }
}

// A finger that lands a moment after a panel closes, where taps are held back, and rests there, as a hand that holds
// the screen: the other finger's taps are held back for the same moment, and heard after it.
TEST(SecondFinger, IsHeardBesideAFirstThatIsHeldBack) {
  struct Case {
    double later;  // seconds between the first finger's landing and the second's tap
    bool acts;
  };
  for (const Case each : {Case{0.1, false}, Case{0.6, true}}) {
    SCOPED_TRACE(each.later);
    Player player;
    player.play("stage grown-company\ntap \"PRACOWNICY\"\ntap list[2]\ntap Hiring.exit");
    const QPoint resting = find_control(*player.window().contentItem(), "list[3]").point.toPoint();
    ASSERT_TRUE(player.window().holds_press_at(resting));
    QTest::QTouchEventSequence touch = QTest::touchEvent(&player.window(), touch_screen(), false);
    touch.press(0, resting).commit();
    player.wait(each.later);
    const QPoint tab = find_control(*player.window().contentItem(), "\"ZESPOŁY\"").point.toPoint();

    std::vector<std::string> acted;
    player.window().bridge().on_input = [&](const engine::Widget& widget) { acted.push_back(widget.widget_path()); };
    touch.stationary(0).press(1, tab).commit();
    player.wait(2 * kFrame);
    touch.stationary(0).release(1, tab).commit();
    player.wait(2 * kFrame);
    touch.release(0, resting).commit();
    player.wait(2 * kFrame);
    player.window().bridge().on_input = {};
    // The resting finger lifts on a row of the list, which opens nothing.
    EXPECT_EQ(acted,
              each.acts ? std::vector<std::string>{"NavigationBar.Get_Panel_Teams"} : std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Gallery, SecondTaps, testing::ValuesIn(gallery_scripts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace driver
