#include "frontend/art/lettering.h"

#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "frontend/art/fonts.h"

namespace frontend::art {
namespace {

constexpr qsizetype kRemembered = 4096;
// The most by which a glyph's advance, rounded at one size, can stray from the scaled advance at another, in pixels.
constexpr double kRounding = 1.0 / 32;
// A line's natural width is at times a whole pixel more than its advance, and this pixel does not scale.
constexpr double kWidthRounding = 1;

struct Lines {
  double widest = 0;
  double height = 0;        // from the first line's top to the last one's bottom
  double top = 0;           // of the next line
  bool near_whole = false;  // a scaled line is so close to a whole pixel tall that rounding could move those below
  std::vector<int> ends;    // where each line's text ends

  bool fits(QSizeF box) const { return widest <= box.width() && height <= box.height(); }
};

// As Text measures its words for fitting: lines broken as QTextOption::WordWrap does, with design metrics, each line
// placed a whole number of pixels below the one before. Scaled, the measures are those at `scale` times the layout's
// size.
Lines lay_out(QTextLayout& layout, double width, double scale = 1) {
  Lines lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.widest = std::max(lines.widest, line.naturalTextWidth() * scale);
    const double height = (line.ascent() + line.descent()) * scale;
    lines.height = lines.top + height;
    lines.top += std::ceil(height);
    lines.near_whole = lines.near_whole || height - std::floor(height) < kRounding;
    lines.ends.push_back(line.textStart() + line.textLength());
  }
  layout.endLayout();
  return lines;
}

QTextOption wrapping() {
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setUseDesignMetrics(true);
  return option;
}

// Every size of a font that is laid out for the first time has to be set up, which costs far more than laying out
// again at a size already set up. So the words are laid out at the largest size, which most lettering keeps; the
// other sizes are measured by scaling that layout, since glyph advances and line heights grow in step with the size.
// Only the size chosen, which Text sets up anyway, is laid out at itself as a font. Its neighbours, laid out where the
// scaled measure is too close to the box's edge to rule them out, are laid out in a font on its own's face, copied to
// their sizes without being set up. Glyphs drawn in colour come from bitmaps, whose measures do not scale.
class Fitting {
 public:
  // Text breaks plain text's lines where it has a newline.
  Fitting(const QFont& font, const QString& words, QSizeF box, int largest)
      : font_(font),
        words_(QString(words).replace(u'\n', QChar::LineSeparator)),
        box_(box),
        largest_(largest),
        alone_((font.styleStrategy() & QFont::NoFontMerging) != 0) {
    prepare(measured_, largest, alone_);
  }

  bool nearly_fits(int size) { return scaled(size, box_.width()).fits(box_); }

  // Whether the scaled measure leaves no doubt that the words do not fit at `size`.
  bool surely_too_large(int size) {
    const double slack = kWidthRounding + kRounding * (words_.size() + 1);
    const Lines lines = scaled(size, box_.width());
    const bool wide = lines.widest > box_.width() + slack;
    const bool tall = lines.height > box_.height() + kRounding && !lines.near_whole;
    return (wide || tall) && scales() && scaled(size, box_.width() - slack).ends == lines.ends &&
           scaled(size, box_.width() + slack).ends == lines.ends;
  }

  // Laid out at the size itself: as the font at the size that Text will likely draw at, so that what is set up for it
  // is not wasted, and otherwise in that font's face copied to the size where the font is on its own.
  bool fits(int size, bool likely_drawn) {
    if (size == largest_ && !alone_) return scaled(size, box_.width()).fits(box_);
    if (likely_drawn) drawn_ = size;
    QTextLayout layout;
    prepare(layout, size, alone_ && !likely_drawn);
    return lay_out(layout, box_.width()).fits(box_);
  }

 private:
  void prepare(QTextLayout& layout, int size, bool in_face) const {
    QFont font = font_;
    font.setPixelSize(size);
    layout.setFont(font);  // which still gives the words' capitals and spacing
    layout.setText(words_);
    layout.setTextOption(wrapping());
    if (in_face) {
      // The size likely drawn is set up already, for the words laid out at it. Before it is known, the words are
      // measured in the face kept for the font, copied to the largest size, which sets up no size of its own.
      QRawFont face;
      if (drawn_ > 0) {
        QFont drawn = font_;
        drawn.setPixelSize(drawn_);
        face = QRawFont::fromFont(drawn);
      } else {
        face = face_of(font_);
      }
      face.setPixelSize(size);
      layout.setRawFont(face);
    }
  }

  // Each layout shapes the words anew, so each size and width is laid out once.
  const Lines& scaled(int size, double width) {
    const auto key = std::pair(size, width);
    if (const auto known = scaled_.find(key); known != scaled_.end()) return known->second;
    const double scale = double(size) / largest_;
    return scaled_.emplace(key, lay_out(measured_, width / scale, scale)).first->second;
  }

  // Whether the words' measures at one size, scaled, come near those at another.
  bool scales() {
    if (!scales_) {
      scaled(largest_, box_.width());  // so that the layout holds glyphs
      scales_ = alone_ || !lays_out_in_colour(measured_);
    }
    return *scales_;
  }

  QFont font_;
  QString words_;
  QSizeF box_;
  int largest_;
  bool alone_;
  int drawn_ = 0;  // the size laid out as the font, which Text will likely draw at
  std::optional<bool> scales_;
  QTextLayout measured_;
  std::map<std::pair<int, double>, Lines> scaled_;
};

int search(const QFont& font, const QString& words, QSizeF box, int largest, int smallest) {
  // A box that is not laid out yet takes the size that most lettering keeps, so that the font loaded is likely used.
  if (words.isEmpty() || largest <= smallest || box.isEmpty()) return std::max(largest, 1);
  Fitting fitting(font, words, box, largest);
  int size = smallest;  // fits, or is the floor
  if (fitting.nearly_fits(largest)) {
    size = largest;
  } else {
    for (int too_large = largest; too_large - size > 1;) {
      const int middle = (size + too_large) / 2;
      (fitting.nearly_fits(middle) ? size : too_large) = middle;
    }
  }
  if (fitting.fits(size, true)) {
    while (size < largest && !fitting.surely_too_large(size + 1) && fitting.fits(size + 1, false)) ++size;
  } else {
    while (size > smallest && !fitting.fits(--size, false)) {
    }
  }
  return size;
}

}  // namespace

int fitted_pixel_size(const QFont& font, const QString& words, QSizeF box, int largest, int smallest) {
  static QHash<QString, int> remembered;
  const QString key = QStringList{font.key(),
                                  QString::number(font.capitalization()),
                                  words,
                                  QString::number(box.width()),
                                  QString::number(box.height()),
                                  QString::number(largest),
                                  QString::number(smallest)}
                          .join(QChar(0));
  if (const auto known = remembered.constFind(key); known != remembered.constEnd()) return *known;
  if (remembered.size() >= kRemembered) remembered.clear();
  const int size = search(font, words, box, largest, smallest);
  remembered.insert(key, size);
  return size;
}

}  // namespace frontend::art

namespace frontend::art {
namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double ratio_of(double one, double other) { return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05); }

// A colour as its three channels, 0 to 1, without alpha.
struct Rgb3 {
  double red, green, blue;
};

Rgb3 channels(QColor colour) { return {colour.redF(), colour.greenF(), colour.blueF()}; }

// Each 8-bit level of a channel, linearised: a painter's colours have no finer steps.
const std::array<double, 256>& linear_levels() {
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> each{};
    for (int level = 0; level < 256; ++level) each.at(level) = linear(level / 255.0);
    return each;
  }();
  return levels;
}

using Levels = std::array<std::uint8_t, 3>;  // red, green and blue, 0 to 255

std::uint8_t level_of(double channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

double luminance_of(const Levels& levels) {
  const auto& linear = linear_levels();
  return 0.2126 * linear.at(levels[0]) + 0.7152 * linear.at(levels[1]) + 0.0722 * linear.at(levels[2]);
}

double luminance_of(const Rgb3& colour) {
  return luminance_of(Levels{level_of(colour.red), level_of(colour.green), level_of(colour.blue)});
}

// Each 8-bit level of a channel as a colour read from a pixel gives it, 0 to 1.
const std::array<double, 256>& channel_values() {
  static const std::array<double, 256> values = [] {
    std::array<double, 256> each{};
    for (int level = 0; level < 256; ++level) each.at(level) = channels(QColor(qRgb(level, level, level))).red;
    return each;
  }();
  return values;
}

// A colour of some opacity as a painter lays it over the colours of pixels: for each channel, the level that each
// level under it turns into. The colours under lettering are many and their levels few, so each level is blended once,
// when it first comes.
class Over {
 public:
  Over(QColor top, double opacity) : top_(channels(top)), opacity_(opacity) {}

  double luminance_on(const Levels& below) {
    return luminance_of(
        Levels{level(0, top_.red, below[0]), level(1, top_.green, below[1]), level(2, top_.blue, below[2])});
  }

 private:
  std::uint8_t level(std::size_t channel, double top, std::uint8_t below) {
    std::int16_t& known = levels_.at(channel).at(below);
    if (known < 0) known = level_of(top * opacity_ + channel_values().at(below) * (1 - opacity_));
    return static_cast<std::uint8_t>(known);
  }

  Rgb3 top_;
  double opacity_;
  std::array<std::array<std::int16_t, 256>, 3> levels_ = [] {
    std::array<std::array<std::int16_t, 256>, 3> unknown{};
    for (auto& channel : unknown) channel.fill(-1);
    return unknown;
  }();
};

// The colours under the lettering, each once, with the number of pixels that have it.
struct Samples {
  struct Colour {
    Levels levels;
    double luminance;
    std::size_t pixels;
  };
  std::vector<Colour> colours;
  std::size_t pixels = 0;
};

// The number of pixels of each colour, in a table open at about twice as many places as there are colours, so that
// few colours have to look beyond their first place. It grows as colours come.
class ColourCount {
 public:
  void add(QRgb colour) {
    if (colours_[place_] != colour) {  // a run of one colour stays in its place
      place_ = find(colour);
      if (colours_[place_] == 0) {
        colours_[place_] = colour;
        if (3 * ++kinds_ > 2 * colours_.size()) {
          grow();
          place_ = find(colour);
        }
      }
    }
    ++pixels_[place_];
  }

  template <typename Each>
  void for_each(const Each& each) const {
    for (std::size_t place = 0; place < colours_.size(); ++place) {
      if (colours_[place] != 0) each(colours_[place], pixels_[place]);
    }
  }

 private:
  std::size_t find(QRgb colour) const {
    const std::size_t last = colours_.size() - 1;
    auto place = static_cast<std::size_t>((std::uint64_t{colour} * 0x9E3779B97F4A7C15U) >> (64 - bits_));
    while (colours_[place] != colour && colours_[place] != 0) place = (place + 1) & last;
    return place;
  }

  void grow() {
    const std::vector<QRgb> colours = std::exchange(colours_, std::vector<QRgb>(2 * colours_.size()));
    const std::vector<std::uint32_t> pixels = std::exchange(pixels_, std::vector<std::uint32_t>(2 * pixels_.size()));
    ++bits_;
    for (std::size_t place = 0; place < colours.size(); ++place) {
      if (colours[place] == 0) continue;
      const std::size_t moved = find(colours[place]);
      colours_[moved] = colours[place];
      pixels_[moved] = pixels[place];
    }
  }

  static constexpr int kFirstBits = 8;
  int bits_ = kFirstBits;
  // Alpha aside, as a colour read from a pixel has it; so no colour is 0, which marks an empty place.
  std::vector<QRgb> colours_ = std::vector<QRgb>(std::size_t{1} << kFirstBits);
  std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(std::size_t{1} << kFirstBits);
  std::size_t kinds_ = 0;
  std::size_t place_ = 0;
};

// Every pixel: a picture's finest stripes and dots are a pixel or two wide, and a grid of samples could miss them.
// A cover has far fewer colours than pixels, so each colour is weighed once.
Samples samples_of(const QImage& under) {
  const QImage image = under.convertToFormat(QImage::Format_ARGB32);
  ColourCount count;
  for (int y = 0; y < image.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(image.constScanLine(y)),
                         static_cast<std::size_t>(image.width()));
    for (const QRgb pixel : line) count.add(pixel | 0xFF000000U);
  }
  Samples samples{.pixels = static_cast<std::size_t>(image.width()) * image.height()};
  count.for_each([&](QRgb each, std::size_t pixels) {
    const Levels levels{static_cast<std::uint8_t>(qRed(each)), static_cast<std::uint8_t>(qGreen(each)),
                        static_cast<std::uint8_t>(qBlue(each))};
    const Rgb3 colour = channels(QColor(each));
    samples.colours.push_back({levels, luminance_of(colour), pixels});
  });
  return samples;
}

// A stray highlight or shadow in a picture may fall under a glyph: lettering reads when nearly all of it reads.
constexpr double kReadingShare = 0.99;

bool enough(std::size_t reading, std::size_t of) { return static_cast<double>(reading) >= kReadingShare * of; }

// Whether `ink`, laid over each sample as it is drawn, reads on it.
bool reads(QColor ink, const Samples& samples, double ratio) {
  Over lettering(ink, ink.alphaF());
  std::size_t reading = 0;
  for (const auto& [sample, luminance, pixels] : samples.colours) {
    if (ratio_of(lettering.luminance_on(sample), luminance) >= ratio) reading += pixels;
  }
  return enough(reading, samples.pixels);
}

// An opaque colour of that luminance reads on what is at most `darkest` or at least `lightest`.
struct Reading {
  Reading(double luminance, double ratio)
      : darkest((luminance + 0.05) / ratio - 0.05), lightest(ratio * (luminance + 0.05) - 0.05) {}

  bool on(double luminance) const { return luminance <= darkest || luminance >= lightest; }

  double darkest, lightest;
};

// The luminances of the bare samples in increasing order, each with the number of pixels at it or darker, for the many
// shades that are tried on them.
struct Luminances {
  std::vector<double> sorted;
  std::vector<std::size_t> up_to;
  std::size_t pixels = 0;

  // The pixels darker than the luminance at `index`.
  std::size_t below(std::ptrdiff_t index) const {
    return index == 0 ? 0 : up_to.at(static_cast<std::size_t>(index - 1));
  }
};

// Whether an opaque colour of that luminance reads on these.
bool reads(double luminance, const Luminances& under, double ratio) {
  const Reading reading(luminance, ratio);
  const auto& sorted = under.sorted;
  const auto darker = std::upper_bound(sorted.begin(), sorted.end(), reading.darkest);
  const auto lighter = std::lower_bound(sorted.begin(), sorted.end(), reading.lightest);
  return enough(under.below(darker - sorted.begin()) + under.pixels - under.below(lighter - sorted.begin()),
                under.pixels);
}

Luminances sorted_luminances(const Samples& samples) {
  std::vector<std::pair<double, std::size_t>> each;
  each.reserve(samples.colours.size());
  for (const auto& sample : samples.colours) each.emplace_back(sample.luminance, sample.pixels);
  std::ranges::sort(each);
  Luminances luminances{.pixels = samples.pixels};
  luminances.sorted.reserve(each.size());
  luminances.up_to.reserve(each.size());
  std::size_t so_far = 0;
  for (const auto& [luminance, pixels] : each) {
    luminances.sorted.push_back(luminance);
    luminances.up_to.push_back(so_far += pixels);
  }
  return luminances;
}

// Whether an opaque colour of that luminance reads on the samples under a plate of `backing`.
bool reads_on_plate(double luminance, const Samples& samples, QColor backing, double ratio) {
  const Reading reading(luminance, ratio);
  Over plate(backing, backing.alphaF());
  std::size_t reading_pixels = 0;
  for (const auto& [sample, bare, pixels] : samples.colours) {
    if (reading.on(plate.luminance_on(sample))) reading_pixels += pixels;
  }
  return enough(reading_pixels, samples.pixels);
}

// The shade of `ink` at that lightness, opaque.
QColor shade(QColor ink, double lightness) {
  const QColor hsl = ink.toHsl();
  return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(std::clamp(lightness, 0.0, 1.0)));
}

}  // namespace

double relative_luminance(QColor colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast_ratio(QColor one, QColor other) { return ratio_of(relative_luminance(one), relative_luminance(other)); }

double wanted_contrast(int pixel_size) { return pixel_size >= kLargeLettering ? 3 : 4.5; }

QLinearGradient scrim_gradient(std::span<const ScrimStop> stops, QColor ink, double height) {
  QLinearGradient gradient(0, 0, 0, height);
  for (const ScrimStop& stop : stops) {
    QColor veil = ink;
    veil.setAlphaF(static_cast<float>(std::clamp(stop.opacity, 0.0, 1.0)));
    gradient.setColorAt(std::clamp(stop.at, 0.0, 1.0), veil);
  }
  return gradient;
}

Lettering legible_lettering(const QImage& under, QColor ink, double wanted) {
  // The edges of a glyph blend with what lies under it, and should read too.
  constexpr double kEdges = 1.1;
  const double ratio = wanted * kEdges;
  const Samples samples = samples_of(under);
  if (samples.pixels == 0 || reads(ink, samples, ratio)) return {ink};

  // The nearest shade, lighter or darker, that reads.
  const Luminances bare = sorted_luminances(samples);
  const double lightness = ink.toHsl().lightnessF();
  constexpr double kStep = 0.02;
  for (double change = kStep; change <= 1 + kStep; change += kStep) {
    for (const double towards : {lightness + change, lightness - change}) {
      if (towards < -kStep || towards > 1 + kStep) continue;
      const QColor shaded = shade(ink, towards);
      if (reads(relative_luminance(shaded), bare, ratio)) return {shaded};
    }
  }

  // A picture both light and dark under the lettering: a pale shade on a dark plate, or a deep one on a pale plate,
  // whichever the ink is nearer to, as faint as will do.
  const bool pale = relative_luminance(ink) >= 0.18;
  const QColor lettering = shade(ink, pale ? 0.92 : 0.14);
  QColor backing = pale ? QColor(0x15111F) : QColor(0xF4F2F8);
  const auto with_opacity = [&](int percent) {
    QColor plate = backing;
    plate.setAlphaF(static_cast<float>(percent / 100.0));
    return plate;
  };
  // The more opaque the plate, the better the lettering reads on it: the faintest that does, to 5 percent.
  int faint = 0;
  int opaque = 100;
  while (opaque - faint > 5) {
    const int middle = (faint + opaque) / 2;
    const bool enough_plate = reads_on_plate(relative_luminance(lettering), samples, with_opacity(middle), ratio);
    (enough_plate ? opaque : faint) = middle;
  }
  return {lettering, with_opacity(opaque)};
}

}  // namespace frontend::art
