/*
 * Plays the tutorial and the hints of the label game, checking which texts come up and where they
 * are drawn. Small helpers press the guide's button, pass months until it speaks again, and turn
 * matching items into rectangles in window coordinates. The first test follows the steps and the
 * views they open; the second walks the same steps at several window sizes and compares the card
 * and arrow with the controls around them. Both count presses, so adding or removing a step shifts
 * the numbers that follow. The last two tests cover hints outside the tutorial.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRegularExpression>

#include <functional>
#include <vector>

#include "driver/player.h"
#include "frontend/game_window.h"
#include "frontend/item_search.h"

namespace driver {
namespace {

// Being able to tap this button also serves as the sign that the guide is speaking.
constexpr const char* kNext = "TutorialGuide.Next";
// From the main screen to the album wizard's marketing page, with the tutorial's performer and producer.
constexpr const char* kCastTheFirstAlbum = R"(tap "SALES"
                                              tap "NEW ALBUM"
                                              tap "PERFORMER"
                                              tap "CHOOSE"
                                              wait 1
                                              tap "PRODUCER"
                                              tap "CHOOSE"
                                              wait 1
                                              tap "NEXT")";

// Waits after each tap, the last included, so that the next step has time to appear before the
// caller looks at it.
void press_next(Player& player, int times) {
  for (int press = 0; press < times; ++press) {
    player.tap(kNext);
    player.wait(1.2);
  }
}

// Ends months, releasing the album when it is ready, until the tutorial speaks again.
void play_until_the_guide_returns(Player& player) {
  // The condition acts as well as looks: each time it is asked, it taps at most one control and
  // reports false, so the screen is read afresh before the next tap.
  player.wait_until(
      [&player] {
        if (player.can_tap(kNext)) return true;
        // The order matters: a finished album is published before any message is closed, and a new
        // month is begun only when neither button can be tapped.
        for (const char* control : {"\"PUBLISH\"", "\"CLOSE\"", "NewRoundAction"}) {
          if (!player.can_tap(control)) continue;
          player.tap(control);
          break;
        }
        return false;
      },
      "the guide");
}

// Items with different parents have coordinates of their own; the scene's are common to all, so
// the rectangles can be compared.
QRectF in_window(const QQuickItem& item) { return item.mapRectToScene({0, 0, item.width(), item.height()}); }

// Where the drawn items that match lie: each as the card, button or dialog around it, or as itself if none is.
std::vector<QRectF> places_of(Player& player, const std::function<bool(const QQuickItem&)>& matches) {
  std::vector<QRectF> places;
  for (QQuickItem* item : frontend::drawn_items(*player.window().contentItem())) {
    if (!matches(*item)) continue;
    // Climbs from the item itself to the nearest one marked isBox. Two texts in one card give the
    // same rectangle twice, which does no harm to the checks.
    QQuickItem* box = item;
    while (box != nullptr && !box->property("isBox").toBool()) box = box->parentItem();
    places.push_back(in_window(box != nullptr ? *box : *item));
  }
  return places;
}

// The pattern may match anywhere in a text unless it is anchored. Items without a text property
// count as having an empty one.
std::vector<QRectF> places_of_text(Player& player, const char* pattern) {
  const QRegularExpression text(pattern);
  return places_of(player,
                   [&](const QQuickItem& item) { return text.match(item.property("text").toString()).hasMatch(); });
}

// The guide's card, found by the start of its text, and the arrow, found by its icon.
QRectF guide_card(Player& player, const char* opening) {
  const std::vector<QRectF> cards = places_of_text(player, opening);
  // A missing card comes back as an empty rectangle, which expect_clear reports as a failure.
  return cards.empty() ? QRectF() : cards.front();
}

QRectF arrow(Player& player) {
  for (QQuickItem* item : frontend::drawn_items(*player.window().contentItem())) {
    // The icon's parent is measured, not the icon alone.
    if (item->property("name").toString().startsWith("arrow_")) return in_window(*item->parentItem());
  }
  return {};
}

// An empty rectangle intersects nothing, and an empty list has nothing to compare, so without the
// two assertions a card or control that was not found would pass. Edges that merely touch do not
// count as covering. A failed assertion leaves this helper, not the test that called it.
void expect_clear(const QRectF& cover, const std::vector<QRectF>& places, const char* what) {
  ASSERT_FALSE(cover.isEmpty()) << what;
  ASSERT_FALSE(places.empty()) << what;
  for (const QRectF& place : places) EXPECT_FALSE(cover.intersects(place)) << what;
}

TEST(Tutorial, LeadsThroughTheMainScreenAndTheFirstAlbum) {
  Player player;
  player.stage("tutorial");
  const label::QV_GameManager& state = player.label().state;
  player.expect("WELCOME TO TUNECREST WORLD");
  press_next(player, 4);
  // Presses five to seven each open another view, so the view is checked after every single one.
  for (const char* view : {"STUDIO1", "ARTYSCI", "SPRZEDAZ"}) {
    press_next(player, 1);
    EXPECT_EQ(state.t_view, view);
  }
  press_next(player, 6);
  player.expect("If you achieve all the goals");
  press_next(player, 3);
  // The sixteenth press (4 + 3 + 6 + 3) ends the tour of the main screen, and the guide stays away
  // until the album wizard is opened.
  EXPECT_FALSE(player.can_tap(kNext));

  player.play(R"(tap "LEVEL TASKS"
                 expect "SELL: 200k copies"
                 expect "CASH: 3M"
                 escape
                 wait 1)");
  player.play(kCastTheFirstAlbum);
  player.play(R"(expect "specify the marketing budget"
                 tap TutorialGuide.Next
                 tap "NEXT"
                 tap "NEXT"
                 expect "choose the Executive Director"
                 tap TutorialGuide.Next
                 tap TutorialGuide.Next
                 tap "NEXT"
                 tap "START PRODUCTION"
                 await "Your artist has started working")");
  press_next(player, 5);
  EXPECT_EQ(state.t_view, "STUDIO1");

  // The guide is silent while the album is being made, so the months have to be played to reach
  // its next step.
  play_until_the_guide_returns(player);
  player.expect("The album has been released");
  press_next(player, 6);
  player.play("await \"In the future, you can also promote\"");
  press_next(player, 2);
  EXPECT_FALSE(state.TutorialSelected);
  EXPECT_FALSE(player.can_tap(kNext));
}

// The card and the arrow leave the control that a step points at, and what it talks about, in sight, and on the main
// screen the card leaves the hints' bubbles by the top and bottom bars in sight as well.
TEST(Tutorial, TheGuideCoversNothingThatItExplains) {
  // The shapes run from 4:3 to 20:9, and 800x480 leaves the card the least room. Each size gets a
  // player of its own and goes through the whole tutorial.
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}, {800, 480}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Player player({.width = width, .height = height});
    player.stage("tutorial-hints");
    for (const char* hint : {"^Tap the gauge", "^See who tops the charts"})
      ASSERT_FALSE(places_of_text(player, hint).empty()) << hint;
    // Looked up anew at each call, since the hints may move or vanish as the guide goes on.
    const auto bubbles = [&player] { return places_of_text(player, "^(Tap the gauge|See who tops the charts)"); };

    // Seven presses (4 + 3) lead to the last of the three views that the first test checks,
    // SPRZEDAZ.
    press_next(player, 7);
    expect_clear(guide_card(player, "^Here you can create new album"),
                 places_of_text(player, "^NEW (TOUR|VIDEO|ALBUM)$"), "the card on the buttons that start a production");
    press_next(player, 1);
    // One card is checked against several places, so its rectangle is taken once while the step
    // stays the same.
    const QRectF next_turn = guide_card(player, "^Using this button you go");
    expect_clear(next_turn, places_of_text(player, "^NEXT ROUND$"), "the card on NEXT ROUND");
    expect_clear(next_turn, bubbles(), "the card on a hint, by NEXT ROUND");
    expect_clear(next_turn, places_of_text(player, "^NEW ALBUM$"), "the card on NEW ALBUM");
    expect_clear(arrow(player), places_of_text(player, "^NEW ALBUM$"), "the arrow on NEW ALBUM");

    press_next(player, 2);
    // Each skill's text stands for the box around it, so the whole area has to stay uncovered and
    // not just the letters.
    const std::vector<QRectF> drawer = places_of_text(player, "^(NEGOTIATING|MARKETING|PRODUCTION):");
    const QRectF ceo = guide_card(player, "^By using this button you can improve");
    expect_clear(ceo, places_of_text(player, "^MANAGE YOUR CHARACTER$"), "the card on the button");
    expect_clear(ceo, drawer, "the card on the drawer");
    expect_clear(arrow(player), drawer, "the arrow on the skills");

    press_next(player, 3);
    expect_clear(guide_card(player, "^If you achieve all the goals"), places_of_text(player, "^(SELL|CASH): "),
                 "the card on the level's tasks");
    press_next(player, 3);
    player.play(kCastTheFirstAlbum);
    player.wait(1);
    // These buttons are found by object name instead of by text.
    const std::vector<QRectF> budget = places_of(
        player, [](const QQuickItem& item) { return item.objectName() == "less" || item.objectName() == "more"; });
    expect_clear(guide_card(player, "^Here you must specify"), budget, "the card on the budget");

    player.play(R"(tap TutorialGuide.Next
                   tap "NEXT"
                   tap "NEXT"
                   tap TutorialGuide.Next
                   tap TutorialGuide.Next
                   tap "NEXT"
                   tap "START PRODUCTION"
                   await "Your artist has started working")");
    expect_clear(guide_card(player, "^Congratulations! Your artist"), places_of_text(player, "^ALBUM$"),
                 "the card on the album in production");
    press_next(player, 2);
    expect_clear(guide_card(player, "^Here you can see the studio"),
                 places_of_text(player, "SOFTWARE|DEVICE|ENGINEER'S"), "the card on the requirements");

    press_next(player, 2);
    const QRectF equipment = guide_card(player, "^A well-fitted studio");
    expect_clear(equipment, places_of_text(player, "^BUY$"), "the card on BUY");
    expect_clear(equipment, bubbles(), "the card on a hint, by the equipment");

    // On to the release from a tab that the guide has nothing to keep clear of, and over the released album to its
    // PROMOTE.
    press_next(player, 1);
    // Leaves the equipment's view, so the release has to bring the guide up from another tab.
    player.tap("\"LABEL\"");
    play_until_the_guide_returns(player);
    player.wait(1);  // for the month's last message to fade out, as the card keeps clear of nothing under a dialog
    expect_clear(guide_card(player, "^Congratulations! The album has been released"), bubbles(),
                 "the card on a hint, at the release");
    press_next(player, 2);
    expect_clear(guide_card(player, "^Use the promote button"), places_of_text(player, "^PROMOTE"),
                 "the card on PROMOTE");
  }
}

TEST(Tutorial, HintsPageThroughTheirOwnTexts) {
  Player player;
  player.stage("established-label");
  label::LabelGame& game = player.label();
  game.state.SpotifyOpen = true;
  // Each pair holds the flag that asks for a hint and words from that hint's last text. Setting
  // the flag shows the hint without playing up to the moment that would raise it.
  for (const auto& [request, last_text] : {std::pair{&game.requests.TutoManager.StreamMessage, "Good Luck!"},
                                           {&game.requests.TutoManager.FirstVideoMessage, "your yt channel"}}) {
    *request = true;
    player.wait(0.1);
    // Two presses lead from the first text to the third, and one more closes the hint. Going
    // through both hints in one game also shows that the second starts from its own first text.
    press_next(player, 2);
    player.expect(last_text);
    press_next(player, 1);
    EXPECT_FALSE(player.can_tap(kNext));
  }
}

TEST(Tutorial, EachDismissalRemovesItsOwnHint) {
  Player player;
  player.play(R"(stage hints
                 escape
                 escape
                 tap ShowGoldenTimeInfo
                 wait 2
                 escape
                 wait 2
                 absent "what is golden time"
                 expect "See who tops the charts")");
  // One flag is set and the other is not, matching the screen, where the charts hint is still in
  // sight. A dismissal credited to the wrong hint would fail here.
  EXPECT_TRUE(player.label().label().FirstTimeGoldenTime);
  EXPECT_FALSE(player.label().label().FirstTimeBoxOffice);
}

}  // namespace
}  // namespace driver
