/*
 * Checks that the words on an album cover can be read against the picture under them. The first
 * test draws three lines on each of 300 random covers, once in the colours that the lettering
 * chooses and once in the colours given, and counts the glyph pixels that reach the wanted
 * contrast. The later tests hand small painted images straight to the function that chooses the
 * colours, to pin down when it keeps a colour, shifts its shade or puts a backing behind the
 * words.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include <array>
#include <map>
#include <random>
#include <string>

#include "engine/color.h"
#include "frontend/art/fonts.h"
#include "frontend/art/lettering.h"
#include "frontend/art/sprites.h"
#include "label_core/records/cover_look.h"

namespace frontend::art {
namespace {

constexpr int kSide = 240;
const QColor kCard(0x1E1A2E);
const QColor kInk(0x15111F);
const QColor kPaper(0xF4F2F8);
constexpr std::array<ScrimStop, 4> kScrim{{{0, 0.4}, {0.3, 0}, {0.55, 0}, {1, 0.6}}};

QColor to_qt(engine::Color colour) { return {colour.red, colour.green, colour.blue, colour.alpha}; }

// An album's cover as its screens draw it: the tinted picture on the card, under the veil.
QImage backdrop(int background, QColor tint) {
  // Pictures are painted once and kept for the whole run, since 300 covers drawn from 160
  // backgrounds repeat many of them.
  static std::map<int, QImage> painted;
  auto [known, is_new] = painted.try_emplace(background);
  if (is_new) known->second = paint_sprite(QString("covers/background/%1").arg(background), {kSide, kSide});
  // The tint goes onto a copy. QImage shares its pixels until one side is written to, so the kept
  // picture stays untinted for the next cover.
  QImage picture = known->second;
  multiply(picture, tint);
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(kCard);
  QPainter painter(&image);
  painter.drawImage(0, 0, picture);
  painter.fillRect(image.rect(), scrim_gradient(kScrim, kInk, kSide));
  return image;
}

struct Line {
  QString words;
  QString font;
  QColor colour;
  QRect box;
  int largest;
  Qt::Alignment placed;
};

// Small lettering has few pixels that a glyph covers wholly.
constexpr int kInsideGlyph = 240;
// With very few pixels the share that reads is too coarse to judge: of 10 pixels, two misses would
// already break the 90 per cent rule.
constexpr int kFewestGlyphPixels = 20;

// What one drawn line came to: the pixels fully inside its glyphs, and how many of those reach the
// wanted contrast.
struct Measure {
  Lettering lettering;
  int glyph_pixels = 0;
  int reading = 0;
};

// Draws the line as the lettering would, choosing its colour on what lies under its words unless it is to be drawn
// `as_given`, and measures each pixel fully inside a glyph against the pixel under it.
Measure letter(QImage& cover, const Line& line, bool as_given) {
  QFont font = display_font(line.font, line.words).value();
  const int size = fitted_pixel_size(font, line.words, line.box.size(), line.largest, 4);
  font.setPixelSize(size);
  const int flags = static_cast<int>(line.placed) | Qt::TextWordWrap;

  // A second picture with the words alone. Its alpha tells how much of each pixel a glyph covers,
  // which the cover itself cannot show. Font, box and flags must be the same as in the real
  // drawing below, or the mask would point at the wrong pixels.
  QImage glyphs(cover.size(), QImage::Format_ARGB32_Premultiplied);
  glyphs.fill(Qt::transparent);
  QPainter mask(&glyphs);
  mask.setFont(font);
  mask.setPen(Qt::white);
  // Clipped to the box, so the colour is chosen on the part of the picture where words can appear.
  const QRect words = mask.boundingRect(line.box, flags, line.words) & line.box;
  mask.drawText(line.box, flags, line.words);
  mask.end();

  const double wanted = wanted_contrast(size);
  const Lettering lettering =
      as_given ? Lettering{line.colour} : legible_lettering(cover.copy(words), line.colour, wanted);
  QPainter painter(&cover);
  if (lettering.backing.alpha() > 0) painter.fillRect(words.adjusted(-2, -2, 2, 2), lettering.backing);
  // Taken after the backing and before the words, so the ink is measured against what really lies
  // behind it.
  const QImage under = cover.copy();
  painter.setFont(font);
  painter.setPen(lettering.ink);
  painter.drawText(line.box, flags, line.words);
  painter.end();

  Measure result{lettering};
  for (int y = line.box.top(); y <= line.box.bottom(); ++y) {
    for (int x = line.box.left(); x <= line.box.right(); ++x) {
      // Pixels at a glyph's edge mix ink with background and would show a lower contrast than the
      // ink has.
      if (qAlpha(glyphs.pixel(x, y)) < kInsideGlyph) continue;
      ++result.glyph_pixels;
      if (contrast_ratio(cover.pixelColor(x, y), under.pixelColor(x, y)) >= wanted) ++result.reading;
    }
  }
  return result;
}

TEST(CoverLettering, EveryLineOfAFewHundredCoversReadsOnThePixelsUnderIt) {
  load_fonts();
  const std::array<const char*, 8> names{
      "Low Tide", "Zażółć gęślą jaźń",   "The Velvet Hours", "ŁÓDŹ NOCĄ", "Neon Saints",
      "Mgła",     "Ocean Drive Forever", "Kwiecień"};
  // The fixed seed repeats the same covers from run to run. How a draw is mapped to a range is
  // left to the standard library, so another one may pick other covers.
  std::mt19937 draw(20261229);
  auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(draw); };
  int lines_failing_as_given = 0;
  int lines_measured = 0;
  for (int cover = 0; cover < 300; ++cover) {
    const int background = below(160);
    const QColor tint = to_qt(label::cover_tint(below(19)));
    const std::array lines{
        Line{names.at(below(8)), QString::fromStdString(label::cover_font(below(47))),
             to_qt(label::cover_artist_color(below(7))), QRect(14, 12, 180, 53), 22, Qt::AlignLeft | Qt::AlignTop},
        Line{names.at(below(8)), QString::fromStdString(label::cover_font(below(47))),
             to_qt(label::cover_title_color(below(15))), QRect(14, 125, 211, 82), 34, Qt::AlignLeft | Qt::AlignBottom},
        Line{"Crestline Records", QString::fromStdString(label::cover_font(below(47))), kPaper, QRect(38, 211, 187, 19),
             10, Qt::AlignLeft | Qt::AlignVCenter},
    };
    QImage drawn = backdrop(background, tint);
    // The given colours go onto a cover of their own, so neither drawing lies under the other's
    // words.
    QImage as_given = drawn;
    for (const Line& line : lines) {
      SCOPED_TRACE(QString("cover %1: picture %2, \"%3\" in %4, %5 on tint %6")
                       .arg(cover)
                       .arg(background)
                       .arg(line.words, line.font, line.colour.name(QColor::HexArgb), tint.name(QColor::HexArgb))
                       .toStdString());
      const Measure shown = letter(drawn, line, false);
      const Lettering& lettering = shown.lettering;
      // Leaves the line out of both counts, so the chosen and the given colours are judged on the
      // same lines.
      if (shown.glyph_pixels < kFewestGlyphPixels) continue;
      ++lines_measured;
      EXPECT_GE(shown.reading, 0.9 * shown.glyph_pixels) << shown.reading << " of " << shown.glyph_pixels << " in "
                                                         << lettering.ink.name(QColor::HexArgb).toStdString() << " on "
                                                         << lettering.backing.name(QColor::HexArgb).toStdString();
      // A given colour may be translucent and stay so, but a replacement must be opaque.
      EXPECT_TRUE(lettering.ink == line.colour || lettering.ink.alpha() == 255);

      const Measure given = letter(as_given, line, true);
      if (given.reading < 0.9 * given.glyph_pixels) ++lines_failing_as_given;
    }
  }
  // There are 900 lines in all, so fewer than 100 of them may be skipped for having too few
  // pixels.
  EXPECT_GT(lines_measured, 800);
  // The rules' colours fail on many of these lines, so that the measure above has something to mend.
  EXPECT_GT(lines_failing_as_given, 30);
}

TEST(CoverLettering, AColourThatReadsIsKept) {
  const struct {
    QColor under, ink;
  } cases[] = {
      {QColor(0x101010), Qt::white},
      {QColor(0xF0F0F0), QColor(0x202020)},
      {QColor(0x15111F), QColor(255, 255, 0)},
  };
  for (const auto& each : cases) {
    QImage under(40, 20, QImage::Format_ARGB32_Premultiplied);
    // With one flat colour under the words, the ink is judged against a single contrast.
    under.fill(each.under);
    EXPECT_EQ(legible_lettering(under, each.ink, 4.5).ink, each.ink) << each.ink.name().toStdString();
    EXPECT_EQ(legible_lettering(under, each.ink, 4.5).backing.alpha(), 0);
  }
}

TEST(CoverLettering, AColourThatDoesNotReadTurnsToAShadeOfItsHue) {
  const struct {
    QColor under, ink;
    // Which way the shade must move: lighter on the two stronger grounds, darker on the pale one.
    bool lighter;
  } cases[] = {
      {QColor(200, 0, 0), QColor(255, 0, 0), true},       // red on red
      {QColor(0, 70, 200), QColor(0, 160, 255), true},    // blue on blue
      {QColor(120, 220, 210), QColor(255, 0, 0), false},  // red on a pale teal
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.ink.name().toStdString() + " on " + each.under.name().toStdString());
    QImage under(40, 20, QImage::Format_ARGB32_Premultiplied);
    under.fill(each.under);
    const Lettering lettering = legible_lettering(under, each.ink, 4.5);
    EXPECT_GE(contrast_ratio(lettering.ink, each.under), 4.5);
    EXPECT_EQ(lettering.backing.alpha(), 0);
    // The hue runs from 0 to 1, so 0.02 is about seven degrees. White, black and grey have a hue
    // of -1 and would fail, so the colour cannot simply be dropped.
    EXPECT_NEAR(lettering.ink.hslHueF(), each.ink.hslHueF(), 0.02);
    EXPECT_EQ(lettering.ink.lightnessF() > each.ink.lightnessF(), each.lighter);
  }
}

// Each pixel counts, however many share its colour: a few stray ones that the lettering cannot read on are borne, and
// more of them are not.
TEST(CoverLettering, StrayPixelsCountByTheirNumber) {
  const struct {
    QColor under, stray, ink;
    // 15 strays are 0.75 per cent of the picture and are borne, while 30 are 1.5 per cent and call
    // for a backing. In the third case the ink fails on the ground itself, so another shade is
    // chosen although the strays are few.
    int strays;  // of 2,000 pixels
    bool kept, backed;
  } cases[] = {
      {Qt::black, Qt::white, Qt::white, 15, true, false},
      {Qt::black, Qt::white, Qt::white, 30, false, true},
      {QColor(0x202020), Qt::white, QColor(0x303030), 15, false, false},
      {QColor(0x202020), Qt::white, QColor(0x303030), 100, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.ink.name().toStdString() + " with " + std::to_string(each.strays) + " strays");
    QImage under(100, 20, QImage::Format_ARGB32_Premultiplied);
    under.fill(each.under);
    // Takes every seventh pixel in reading order, so no two strays fall on the same place. The
    // last of 100 is pixel 693, in column 93 of row 6.
    for (int stray = 0; stray < each.strays; ++stray) under.setPixelColor(stray * 7 % 100, stray * 7 / 100, each.stray);
    const Lettering lettering = legible_lettering(under, each.ink, 4.5);
    EXPECT_EQ(lettering.ink == each.ink, each.kept) << lettering.ink.name().toStdString();
    EXPECT_EQ(lettering.backing.alpha() > 0, each.backed);
  }
}

TEST(CoverLettering, APictureBothLightAndDarkGetsABacking) {
  QImage under(40, 20, QImage::Format_ARGB32_Premultiplied);
  under.fill(Qt::white);
  // The unnamed painter ends with this statement, so the picture is finished before it is read.
  QPainter(&under).fillRect(0, 0, 20, 20, Qt::black);
  const Lettering lettering = legible_lettering(under, QColor(255, 140, 255), 4.5);
  ASSERT_GT(lettering.backing.alpha(), 0);
  // The backing may let the picture show through, so its blend is checked over both halves, the
  // lightest and the darkest ground it can meet.
  for (const QColor part : {QColor(Qt::white), QColor(Qt::black)}) {
    QImage plated(1, 1, QImage::Format_ARGB32_Premultiplied);
    plated.fill(part);
    QPainter(&plated).fillRect(0, 0, 1, 1, lettering.backing);
    EXPECT_GE(contrast_ratio(lettering.ink, plated.pixelColor(0, 0)), 4.5) << part.name().toStdString();
  }
}

}  // namespace
}  // namespace frontend::art
