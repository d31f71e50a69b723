/*
 * Checks the pixel size that fitted_pixel_size picks for words in a box against a real Qt Quick
 * Text item, which serves as the reference. Display fonts, sample texts and boxes are combined
 * with each other, so a failure names the exact trio through its trace. A second test pins the
 * answers for a box with no room and for one with hardly any.
 */
#include "frontend/art/lettering.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

#include "frontend/art/fonts.h"

namespace frontend::art {
namespace {

// The room for the words, and the pixel size that fitting starts from and may only reduce.
struct Box {
  double width;
  double height;
  int largest;
};

// What Qt Quick's own fitting chooses.
class TextFit {
 public:
  TextFit() {
    component_.setData(
        "import QtQuick\n"
        "Text { fontSizeMode: Text.Fit; minimumPixelSize: 4; wrapMode: Text.WordWrap; textFormat: Text.PlainText }",
        {});
  }

  // The size set on the font is the upper bound for Text.Fit. A new item is made for each call, so
  // no earlier text or box can influence the result. The fitted size is read from fontInfo, since
  // the font property keeps the size that was asked for.
  int pixel_size(QFont font, const QString& words, const Box& box) {
    font.setPixelSize(box.largest);
    const std::unique_ptr<QObject> text(component_.create());
    auto* item = qobject_cast<QQuickItem*>(text.get());
    item->setProperty("font", font);
    item->setSize({box.width, box.height});
    item->setProperty("text", words);
    return item->property("fontInfo").toMap().value("pixelSize").toInt();
  }

 private:
  // Declared before the component, which is built on it and has to be destroyed first.
  QQmlEngine engine_;
  QQmlComponent component_{&engine_};
};

// Each font as lettering has it: on its own where its face has every character of the words, and so measured in its
// face at other sizes than the one asked for, and otherwise with its fallbacks.
TEST(Lettering, EveryCoverFontFitsItsWordsAsQtQuickWould) {
  load_fonts();
  TextFit text_fit;
  const QStringList words = {"Solomon Graves",
                             "Stubborn Faith feat. Nico Belrose,Amara Skyelark ",
                             "X",
                             "Unbelievably Żółw",
                             "Two\nLines",
                             "Zażółć gęślą jaźń, ŁÓDŹ",
                             "Straße der Wölfe",
                             "Rock 🎸 Label",
                             "Żółta Łódź 🚀",
                             "Secondhand Anchors (2024), Live at the Old Mill"};
  const auto boxes = std::to_array<Box>({{230, 32, 22},
                                         {278, 44, 32},
                                         {57.5, 19.6, 46},
                                         {126.9, 45.8, 29},
                                         {61, 13.4, 12},
                                         {301.3, 118, 64},
                                         {88, 61, 40}});
  for (const QString& key : display_font_keys()) {
    for (const QString& each : words) {
      for (const Box& box : boxes) {
        SCOPED_TRACE(QString("%1: \"%2\" in %3 x %4").arg(key, each).arg(box.width).arg(box.height).toStdString());
        QFont font = *display_font(key, each);
        font.setPixelSize(box.largest);
        const QFont alone = alone_where_it_suffices(font, each);
        // One comparison is enough where both fonts are equal. The 4 repeats the minimumPixelSize
        // of the reference item, so the two must change together.
        for (const QFont& as : alone == font ? QList{font} : QList{alone, font}) {
          EXPECT_EQ(fitted_pixel_size(as, each, {box.width, box.height}, box.largest, 4),
                    text_fit.pixel_size(as, each, box));
        }
      }
    }
  }
}

TEST(Lettering, KeepsTheLargestSizeUntilThereIsSomethingToFit) {
  load_fonts();
  const QFont font = *display_font("1");
  EXPECT_EQ(fitted_pixel_size(font, "", {100, 20}, 30, 4), 30);
  // A box of zero size leaves the 30 untouched, while one of 1 x 1 counts as a real box that the
  // word cannot fit, and so gives the minimum of 4.
  EXPECT_EQ(fitted_pixel_size(font, "Words", {0, 0}, 30, 4), 30);
  EXPECT_EQ(fitted_pixel_size(font, "Words", {1, 1}, 30, 4), 4);
}

}  // namespace
}  // namespace frontend::art
