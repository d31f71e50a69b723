/*
 * Checks the fonts used for cover lettering and for the interface. Every cover key must lead to a
 * font embedded in the program, switch to another face when the words need letters it lacks, and
 * still draw emoji in colour. The later tests compare two ways of drawing the same words, with and
 * without fallback fonts, or with a font and with a raw face resized to match, by glyphs, pixels
 * or line measures. The fonts have to be loaded before a key is turned into a face, so the tests
 * that draw or measure begin with that call.
 */
#include "frontend/art/fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGlyphRun>
#include <QPainter>
#include <QQuickView>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTextLayout>

#include <array>
#include <vector>

namespace frontend::art {
namespace {

// The keys that a cover can name: 25 names and 22 numbers, 47 in all.
QStringList cover_font_keys() {
  QStringList keys =
      QString(
          "Exo2-Bold,Fast Forward,Graduate-Regular,VtksPropagandaRegular,WorkSans-Bold,ZillaSlabHighlight-Regular,"
          "28 Days Later,[TOP_SECRET],Andada-Bold,Aleo-Light,Anonymous_Pro_B,BebasNeue Bold,Bitter-Bold,"
          "Black Streamer,Blogger Sans-Bold,CNN,DS-DIGIT,GRAFFITI,hongkong,Lifeline,MICKEY,White On Black,Nerwus,"
          "SNICSN__,WDScript012301")
          .split(',');
  for (int number = 1; number <= 24; ++number) {
    // These two numbers have no font, and a test below expects them to give none.
    if (number != 9 && number != 17) keys << QString::number(number);
  }
  return keys;
}

// The names inside each embedded file, which tell one face of a family from another.
QSet<QByteArray> embedded_faces() {
  QSet<QByteArray> faces;
  for (const QFileInfo& file : QDir(":/art").entryInfoList({"*.otf", "*.ttf"})) {
    // The size passed here has no effect on the table, which is read from the file as it stands.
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
    // Qt silently puts a system font in place of one it cannot find. Such a font would bring a
    // name table that none of the embedded files has.
    EXPECT_TRUE(embedded.contains(QRawFont::fromFont(*font).fontTable("name")));
    // A key is also accepted without its folder and in lower case, and must give an equal font.
    EXPECT_EQ(display_font(key.toLower()), font);
  }
}

TEST(Fonts, AnUnknownKeyGivesNoFont) {
  // A folder without a name, the two numbers left out above and an interface family are all
  // unknown as cover keys.
  for (const char* key : {"", "FONTS/", "FONTS/9", "17", "Inter"}) EXPECT_FALSE(display_font(key).has_value()) << key;
}

TEST(Fonts, WordsWithLettersThatAFaceLacksTakeAFaceThatHasThemAndOthersKeepTheirOwn) {
  load_fonts();
  const QString polish = QString::fromUtf8("Zażółć gęślą jaźń, ŁÓDŹ ĆMA ŃĘ");
  for (const QString& key : cover_font_keys()) {
    SCOPED_TRACE(key.toStdString());
    const QFont font = display_font(key, polish).value();
    const QRawFont face = QRawFont::fromFont(font);
    // A font set to capitals draws capitals, so those are the letters that its face must have.
    const QString shown = font.capitalization() == QFont::AllUppercase ? polish.toUpper() : polish;
    for (const QChar letter : shown) {
      EXPECT_TRUE(!letter.isLetter() || face.supportsCharacter(letter)) << QString(letter).toStdString();
    }
    // The face may change with the words, but a cover written in capitals has to stay in capitals.
    EXPECT_EQ(font.capitalization(), display_font(key)->capitalization());
    // These words need no letter that a face lacks, so naming them must not change the font.
    EXPECT_EQ(display_font(key, "Low Tide, 24"), display_font(key));
  }
}

// Pixels of a picture drawn on black that are plainly coloured, as an emoji is and lettering in white is not.
int coloured_pixels(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // White lettering on black gives greys, whose channels are equal, so its spread is 0. An
      // orange of 255, 140, 0 has a spread of 255.
      const int spread =
          std::max({pixel.red(), pixel.green(), pixel.blue()}) - std::min({pixel.red(), pixel.green(), pixel.blue()});
      if (spread > 60) ++coloured;
    }
  }
  return coloured;
}

// The words in that font, white on a black picture of the size, placed by the flags; by default wrapped as a Text
// lays them out in a box.
QImage drawn(const QFont& font, const QString& words, QSize size = {220, 140}, int flags = Qt::TextWordWrap) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), flags, words);
  return image;
}

// Both emoji lie beyond the range of a single QChar, so each takes two of them in the string.
const QString kEmojiName = QString::fromUtf8("Ola \U0001F3B8\U0001F525 Band");

TEST(Fonts, EmojiInANameDrawInColourInEveryFontOfTheLettering) {
  load_fonts();
  for (const QString& key : cover_font_keys()) {
    SCOPED_TRACE(key.toStdString());
    QFont font = display_font(key, kEmojiName).value();
    font.setPixelSize(28);
    EXPECT_GT(coloured_pixels(drawn(font, kEmojiName, {360, 48}, Qt::AlignCenter)), 100);
  }
}

TEST(Fonts, EmojiInANameDrawInColourInTheTextsAndFieldsOfTheScreens) {
  load_fonts();
  // The placeholder takes further properties, so that one template serves plain, shrunk and styled
  // text.
  const QString text = QString("Text { text: name; color: \"white\"; font.family: family; font.pixelSize: 28%1 }");
  const QString kinds[] = {
      text.arg(""),
      // as a heading, shrunk to its width
      text.arg("; font.bold: true; width: 160; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12"),
      text.arg("; textFormat: Text.StyledText"),
      "TextInput { text: name; color: \"white\"; font.family: family; font.pixelSize: 28 }",
  };
  for (const QString& family : {text_family(), heading_family()}) {
    for (const QString& kind : kinds) {
      SCOPED_TRACE((family + ": " + kind).toStdString());
      QTemporaryDir folder;
      QFile layout(folder.filePath("Sample.qml"));
      ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
      // The black ground matches the one that the pixel count expects. The name and family are
      // passed in as properties, so the text needs no escaping inside the layout.
      layout.write(QString("import QtQuick\nRectangle { color: \"black\"; width: 360; height: 48\n"
                           "required property string name; required property string family\n%1 }")
                       .arg(kind)
                       .toUtf8());
      layout.close();
      QQuickView view;
      // Required properties must be given before the source is set, or the root object would fail
      // to be created.
      view.setInitialProperties({{"name", kEmojiName}, {"family", family}});
      view.setSource(QUrl::fromLocalFile(layout.fileName()));
      ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
      view.show();
      EXPECT_GT(coloured_pixels(view.grabWindow()), 100);
    }
  }
}

// An index means something only within its own font, so the family is compared along with it.
struct Glyph {
  QString family;
  quint32 index;
  QPointF at;
  bool operator==(const Glyph&) const = default;
};

std::vector<Glyph> glyphs_of(const QFont& font, const QString& words) {
  QTextLayout layout(words, font);
  layout.beginLayout();
  // Each line needs its width before the next is created. At 150 pixels the longer names wrap, so
  // the comparison covers line breaks too.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(150);
  layout.endLayout();
  std::vector<Glyph> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (qsizetype each = 0; each < run.glyphIndexes().size(); ++each) {
      glyphs.push_back({run.rawFont().familyName(), run.glyphIndexes()[each], run.positions()[each]});
    }
  }
  return glyphs;
}

TEST(Fonts, WordsThatTheirFaceDrawsAloneLookTheSameWithoutFallbacksAndOthersKeepThem) {
  load_fonts();
  const QStringList plain = {"Zephyr Kane",
                             "Whiskey and Static",
                             "A Little More Bad News ",
                             "Low Tide, 24",
                             QString::fromUtf8("Zażółć gęślą jaźń, ŁÓDŹ"),
                             "Rock'n'Roll & Co. #1 (2024)!",
                             "Two\nlines"};
  // Names with emoji or Chinese characters, for which the fallbacks must be left in place. The
  // selector U+FE0F asks for the dagger to be shown as an emoji.
  const QStringList others = {kEmojiName, QString::fromUtf8("Wojna \U0001F5E1\uFE0F"),
                              QString::fromUtf8("\u4E2D\u6587 Band")};
  // Counts the trials in which fallbacks were dropped, so that the comparisons cannot pass by
  // being skipped. For ten keys there are 210 trials with plain words, and the last check wants
  // more than 120 of them.
  int alone = 0;
  for (const QString& key : display_font_keys()) {
    for (const QString& words : plain + others) {
      for (const int size : {9, 17, 32}) {
        SCOPED_TRACE((key + " " + words + " " + QString::number(size)).toStdString());
        QFont font = display_font(key, words).value();
        font.setPixelSize(size);
        const QFont chosen = alone_where_it_suffices(font, words);
        if (others.contains(words)) {
          EXPECT_EQ(chosen, font);
          continue;
        }
        // An equal font means that the fallbacks were kept, which leaves nothing to compare.
        if (chosen == font) continue;
        ++alone;
        EXPECT_TRUE(chosen.styleStrategy() & QFont::NoFontMerging);
        EXPECT_EQ(glyphs_of(chosen, words), glyphs_of(font, words));
        EXPECT_EQ(drawn(chosen, words), drawn(font, words));
        EXPECT_FALSE(draws_in_colour(chosen, words));
      }
    }
  }
  // Most faces have every character of most names.
  EXPECT_GT(alone, display_font_keys().size() * 3 * 4);
}

// Where lines break, how wide and how high each is, as Text lays plain text out: enough to tell two faces apart.
std::vector<std::array<double, 4>> lines_of(QTextLayout& layout, double width) {
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WordWrap);
  // Design metrics are not rounded to whole pixels, so widths can be compared closely across
  // sizes.
  wrapping.setUseDesignMetrics(true);
  layout.setTextOption(wrapping);
  std::vector<std::array<double, 4>> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // The first figure is where the line ends in the text, so a different break shows even if the
    // widths agree.
    lines.push_back(
        {double(line.textStart() + line.textLength()), line.naturalTextWidth(), line.ascent(), line.descent()});
  }
  layout.endLayout();
  return lines;
}

TEST(Fonts, AFaceCopiedToAnySizeLaysWordsOutAsTheFontOnItsOwnAtThatSize) {
  load_fonts();
  const QStringList plain = {"Whiskey and Static", QString::fromUtf8("Zażółć gęślą jaźń, ŁÓDŹ"),
                             "Rock'n'Roll & Co. #1 (2024)!", QString::fromUtf8("Straße der Wölfe")};
  for (const QString& key : display_font_keys()) {
    for (const QString& words : plain) {
      QFont font = display_font(key, words).value();
      font.setPixelSize(31);
      font = alone_where_it_suffices(font, words);
      // A raw face stands alone and cannot borrow glyphs, so it can replace only a font that needs
      // no fallback.
      if (!(font.styleStrategy() & QFont::NoFontMerging)) continue;
      // Asked first at another size than those compared.
      const QRawFont face = face_of(font);
      for (const int size : {5, 9, 13, 17, 24, 30, 32, 47, 64}) {
        SCOPED_TRACE((key + " " + words + " " + QString::number(size)).toStdString());
        font.setPixelSize(size);
        // The resizing is done on a copy, so each size starts from the same face, first made at 31
        // pixels.
        QRawFont copied = face;
        copied.setPixelSize(size);
        QTextLayout in_font(words, font);
        QTextLayout in_face(words, font);
        // Must come before the layout begins, as the raw face then takes the place of the font the
        // layout was made with.
        in_face.setRawFont(copied);
        // The narrow width forces breaks between words, and the wide one leaves room for a long
        // line, so both kinds of layout are compared.
        for (const double width : {40.0, 150.0, 600.0}) EXPECT_EQ(lines_of(in_face, width), lines_of(in_font, width));
      }
    }
  }
}

TEST(Fonts, TheInterfaceFamiliesLoad) {
  EXPECT_EQ(heading_family(), "League Spartan");
  EXPECT_EQ(text_family(), "Inter");
  EXPECT_EQ(icon_family(), "Material Icons");
  EXPECT_EQ(emoji_family(), "Noto Color Emoji");
}

}  // namespace
}  // namespace frontend::art
