#include "frontend/art/fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRawFont>
#include <QSet>

namespace frontend::art {
namespace {

QStringList cover_font_keys() {
  QStringList keys =
      QString(
          "Exo2-Bold,Fast Forward,Graduate-Regular,VtksPropagandaRegular,WorkSans-Bold,ZillaSlabHighlight-Regular,"
          "28 Days Later,[TOP_SECRET],Andada-Bold,Aleo-Light,Anonymous_Pro_B,BebasNeue Bold,Bitter-Bold,"
          "Black Streamer,Blogger Sans-Bold,CNN,DS-DIGIT,GRAFFITI,hongkong,Lifeline,MICKEY,White On Black,Nerwus,"
          "SNICSN__,WDScript012301")
          .split(',');
  for (int number = 1; number <= 24; ++number) {
    if (number != 9 && number != 17) keys << QString::number(number);
  }
  return keys;
}

// The names inside each embedded file, which tell one face of a family from another.
QSet<QByteArray> embedded_faces() {
  QSet<QByteArray> faces;
  for (const QFileInfo& file : QDir(":/art").entryInfoList({"*.otf", "*.ttf"})) {
    faces << QRawFont(file.filePath(), 16).fontTable("name");
  }
  return faces;
}

TEST(Fonts, EveryKeyDrawsWithAnEmbeddedFaceAndNotWithOneOfTheSystem) {
  load_fonts();
  const QSet<QByteArray> embedded = embedded_faces();
  for (const QString& key : cover_font_keys()) {
    SCOPED_TRACE(key.toStdString());
    const std::optional<QFont> font = display_font("FONTS/" + key);
    ASSERT_TRUE(font.has_value());
    EXPECT_TRUE(embedded.contains(QRawFont::fromFont(*font).fontTable("name")));
    EXPECT_EQ(display_font(key.toLower()), font);
  }
}

TEST(Fonts, AnUnknownKeyGivesNoFont) {
  for (const char* key : {"", "FONTS/", "FONTS/9", "17", "Inter"}) EXPECT_FALSE(display_font(key).has_value()) << key;
}

TEST(Fonts, TheInterfaceFamiliesLoad) {
  EXPECT_EQ(heading_family(), "League Spartan");
  EXPECT_EQ(text_family(), "Inter");
  EXPECT_EQ(icon_family(), "Material Icons");
}

}  // namespace
}  // namespace frontend::art
