/*
 * Checks that names, blanks and colours reach the screen as intended. The first tests type names
 * with emoji into both games and compare the stored name as well as the shown one. The others
 * measure styled text against plain text in a small QML scene, and ask a cover for legible colours
 * in the middle of a resize.
 */
#include "frontend/art/lettering.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <algorithm>
#include <regex>

#include "company_core/records/company.h"
#include "frontend/art/sprites.h"
#include "frontend/bridge/painted_items.h"
#include "frontend/bridge/widget_proxy.h"
#include "played/played_company.h"

namespace {

bool shows_exactly(driver::Player& player, const std::regex& pattern) {
  // Matches the whole text, not a part of it, so a missing or extra blank at either end fails too.
  return std::ranges::any_of(player.texts(), [&](const std::string& text) { return std::regex_match(text, pattern); });
}

TEST(Lettering, ANameWithEmojiIsKeptWholeAndShownWhereTheLabelsNameAppears) {
  driver::Player player;
  // Each emoji takes four bytes in UTF-8 and two units in a QString, so a cut at the wrong place
  // would split one.
  const std::string name = "Night 🎸 Shift 🔥";
  player.play(R"play(
    tap "NEW GAME"
    wait 1.6
    tap campaings_1
    wait 1.1
  )play");
  player.type("input", name);
  player.play(R"play(
    tap "NEXT"
    tap "NEXT"
    tap next_logo
    tap "NEXT"
    tap "FINISH"
    wait 2.2
    await "Available points"
  )play");
  player.expect(name + " \nCEO");
  player.play(R"play(
    slide PersonalNegotiate 10
    slide PersonalMarketing 10
    tap "NEXT"
  )play");
  // Either the first round or the tutorial's guide shows that the game has opened.
  player.wait_until([&] { return player.sees("ROUND: 1") || player.can_tap("TutorialGuide.Next"); }, "the game");
  EXPECT_EQ(player.label().label().name, name);
}

using CompanyLettering = company::PlayedCompany;

TEST_F(CompanyLettering, ANameWithEmojiIsKeptWholeAndShownOnTheCompanysScreens) {
  const std::string name = "Studio 🎮 Żubr";
  player.play(R"play(
    restart company
    tap "WOLNA GRA"
  )play");
  player.type("name", name);
  player.play(R"play(
    tap CreateGame
    await "Kapitał początkowy:"
  )play");
  EXPECT_EQ(state().my_company().name, name);
  // The stored name is checked first; popups could hide the one on the screen.
  close_popups();
  player.expect(name);
}

// A fact of a game's card is shown with its blanks as they stand, not folded into one.
TEST_F(CompanyLettering, TheFactsOfAGameKeepTheirRunsOfBlanks) {
  player.stage("grown-company");
  player.play(R"play(
    tap "ZARZĄDZANIE"
    tap "SPRZEDAŻ"
    tap SalesTab.list[0]
    wait 0.5
  )play");
  // A full mark has three blanks on each side of the slash, other marks such as 4.5 have two.
  EXPECT_TRUE(shows_exactly(player, std::regex(R"(\d+(\.\d)?  /  10|10   /   10)")));
  EXPECT_TRUE(shows_exactly(player, std::regex(R"([A-Z0-9]+  ,  [A-Z0-9]+)")));
}

// Markup is shown as styled text, which folds runs of blanks and drops those that begin a line unless told not to.
TEST(Lettering, MarkupKeepsEveryBlankOfItsText) {
  QTemporaryDir folder;
  QFile layout(folder.filePath("Widths.qml"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  // Lays out the same words once plain and once styled. Blanks that were folded or dropped would
  // make the styled line narrower.
  layout.write(R"(import QtQuick
Item {
    required property string plain
    required property string styled
    readonly property real plainWidth: plainText.contentWidth
    readonly property real styledWidth: styledText.contentWidth
    Text { id: plainText; text: parent.plain; textFormat: Text.PlainText }
    Text { id: styledText; text: parent.styled; textFormat: Text.StyledText }
})");
  // Closing flushes the layout to disk before the view reads it.
  layout.close();
  for (const char* text : {"4.5  /  10", "-76,000   $", "  two ahead", "a \n    four ahead", "one blank"}) {
    SCOPED_TRACE(text);
    QQuickView view;
    // Required properties must be set before the source is loaded, or the scene is not created.
    view.setInitialProperties({{"plain", QString(text)}, {"styled", frontend::to_styled_text(text)}});
    view.setSource(QUrl::fromLocalFile(layout.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    QQuickItem* root = view.rootObject();
    EXPECT_NEAR(root->property("styledWidth").toDouble(), root->property("plainWidth").toDouble(), 0.5);
  }
}

// What follows a cover's new size, as the lettering on it does, must see the picture at that size.
TEST(Lettering, IsChosenOnTheCoverAtTheSizeThatItHasJustTaken) {
  // Lies wholly outside the 100 by 100 cover and inside the 200 by 200 one, so looking at the old
  // picture would find none of these pixels.
  const QRect words(110, 150, 80, 30);
  for (const int picture : {1, 3, 5, 7}) {
    for (const QColor ink : {QColor(Qt::white), QColor(0x202020)}) {
      const QString source = QString("covers/background/%1").arg(picture);
      SCOPED_TRACE(source.toStdString() + " " + ink.name().toStdString());
      frontend::SpriteItem cover;
      cover.set_source(source);
      cover.setProperty("crop", true);
      cover.setSize({100, 100});
      // Makes the cover work with its small picture once, so that there is an old size to be left
      // behind.
      cover.legible(ink, {10, 10, 80, 30}, 20);
      QVariantMap on_growing;
      // The signal fires inside setSize, so the colours are asked for before that call returns.
      QObject::connect(&cover, &QQuickItem::heightChanged, [&] { on_growing = cover.legible(ink, words, 20); });
      cover.setSize({200, 200});

      // Worked out straight from a picture painted at the new size, without the item.
      const frontend::art::Lettering expected = frontend::art::legible_lettering(
          frontend::art::paint_sprite(source, {200, 200}).copy(words), ink, frontend::art::wanted_contrast(20));
      EXPECT_EQ(on_growing.value("ink").value<QColor>(), expected.ink);
      EXPECT_EQ(on_growing.value("backing").value<QColor>(), expected.backing);
    }
  }
}

}  // namespace
