#include "frontend/art/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "frontend/art/resources.h"

namespace frontend::art {
namespace {

struct Face {
  const char* file;
  // As the file declares it; any other weight picks a sibling installed on the system, or a smeared imitation.
  QFont::Weight weight = QFont::Normal;
  // The nearest in style that has the letters which this one lacks, such as the Polish ones.
  const Face* stand_in = nullptr;
};

constexpr Face kApropal{"Apropal-Bold.otf"};
constexpr Face kBebas{"BebasNeue-Bold.otf", QFont::Bold};
constexpr Face kCherryBomb{"CherryBomb-Regular.otf"};
constexpr Face kComfortaa{"Comfortaa-Bold.ttf", QFont::Bold};
constexpr Face kComic{"ComicNeue-Bold.otf", QFont::Bold};
constexpr Face kEmoji{"NotoColorEmoji.ttf"};
constexpr Face kHavana{"Havana-Regular.otf"};
constexpr Face kIcons{"MaterialIcons-Regular.ttf"};
constexpr Face kInter{"Inter-Regular.otf"};
constexpr Face kInterBold{"Inter-Bold.otf", QFont::Bold};
constexpr Face kJura{"Jura-Bold.otf", QFont::Bold};
constexpr Face kKaffeesatz{"YanoneKaffeesatz-Bold.otf", QFont::Bold};
constexpr Face kKaushan{"KaushanScript-Regular.otf"};
constexpr Face kLobster{"lobster.otf"};
constexpr Face kMono{"LeagueMono-Bold.otf", QFont::Bold};
constexpr Face kMurmure{"le-murmure.otf"};
constexpr Face kOldStandard{"OldStandard-Bold.ttf", QFont::Bold};
constexpr Face kPlay{"Play-Bold.otf", QFont::Bold};
constexpr Face kSlab{"RobotoSlab-Bold.otf", QFont::Bold};
constexpr Face kPoster{"InterDisplay-Black.otf", QFont::Black};
constexpr Face kSpartan{"LeagueSpartan-Bold.otf", QFont::Bold};
constexpr Face kTypewriter{"GNUTypewriter.ttf"};
// These lack the Polish letters with ogonek, stroke and acute.
constexpr Face kBlackletter{"Blankenburg_UNZ1A.ttf", QFont::Normal, &kOldStandard};
constexpr Face kDancing{"DancingScript-Bold.otf", QFont::Bold, &kKaushan};
constexpr Face kLeckerli{"LeckerliOne-Regular.ttf", QFont::Normal, &kLobster};
constexpr Face kSketch{"CabinSketch-Bold.ttf", QFont::Bold, &kComic};
constexpr Face kTomson{"TomsonTalks.ttf", QFont::Normal, &kCherryBomb};

struct DisplayFont {
  const char* key;
  Face face;
  QFont::Capitalization letters = QFont::MixedCase;
};

constexpr auto kCapitals = QFont::AllUppercase;

// Neighbours differ as much as possible, because the cover editor steps through them in this order.
constexpr auto kDisplayFonts = std::to_array<DisplayFont>({
    {"Exo2-Bold", kPlay},
    {"Fast Forward", kSpartan, kCapitals},
    {"Graduate-Regular", kSlab, kCapitals},
    {"VtksPropagandaRegular", kApropal},
    {"WorkSans-Bold", kPoster},
    {"ZillaSlabHighlight-Regular", kOldStandard, kCapitals},
    {"28 Days Later", kSketch, kCapitals},
    {"[TOP_SECRET]", kTypewriter, kCapitals},
    {"Andada-Bold", kOldStandard},
    {"Aleo-Light", kComfortaa},
    {"Anonymous_Pro_B", kMono},
    {"BebasNeue Bold", kBebas},
    {"Bitter-Bold", kSlab},
    {"Black Streamer", kBlackletter},
    {"Blogger Sans-Bold", kKaffeesatz},
    {"CNN", kJura, kCapitals},
    {"DS-DIGIT", kMono, kCapitals},
    {"GRAFFITI", kTomson},
    {"hongkong", kKaushan},
    {"Lifeline", kMurmure},
    {"MICKEY", kCherryBomb},
    {"White On Black", kInterBold, kCapitals},
    {"Nerwus", kHavana},
    {"SNICSN__", kLeckerli},
    {"WDScript012301", kDancing},
    {"1", kLobster},
    {"2", kPoster, kCapitals},
    {"3", kTypewriter},
    {"4", kKaushan, kCapitals},
    {"5", kComfortaa, kCapitals},
    {"6", kBebas},
    {"7", kSketch},
    {"8", kMurmure, kCapitals},
    {"10", kComic},
    {"11", kPlay, kCapitals},
    {"12", kLeckerli},
    {"13", kSpartan},
    {"14", kBlackletter},
    {"15", kKaffeesatz, kCapitals},
    {"16", kDancing},
    {"18", kMono},
    {"19", kCherryBomb, kCapitals},
    {"20", kJura},
    {"21", kLobster},
    {"22", kApropal},
    {"23", kComic, kCapitals},
    {"24", kHavana},
});

// The fonts are embedded uncompressed, so they are read where they lie in the program rather than copied, which the
// colour emoji alone would make eleven megabytes.
int add_font(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return QFontDatabase::addApplicationFont(path);
  }
  return QFontDatabase::addApplicationFontFromData(
      QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
}

// A font's family name often differs from the name of its file, so the file itself is asked.
QFont load_face(const Face& face) {
  const QString path = resource_path(face.file);
  const QStringList families = QFontDatabase::applicationFontFamilies(add_font(path));
  if (families.isEmpty()) {
    qWarning("Cannot load the font %s", face.file);
    return {};
  }
  return {families.first(), -1, face.weight};
}

struct Loaded {
  QFont font;
  QRawFont raw;  // asked which characters the face has, where it has a stand-in
};

using Faces = std::map<std::string_view, Loaded>;

void add(Faces& loaded, const Face& face) {
  if (loaded.contains(face.file)) return;
  const QFont font = load_face(face);
  loaded.emplace(face.file, Loaded{font, face.stand_in != nullptr ? QRawFont::fromFont(font) : QRawFont()});
  if (face.stand_in != nullptr) add(loaded, *face.stand_in);
}

Faces load_faces() {
  Faces loaded;
  for (const Face& face : {kInter, kIcons, kEmoji}) add(loaded, face);
  for (const DisplayFont& font : kDisplayFonts) add(loaded, font.face);
  // Emoji typed into a name come from the colour font, whatever font shows the name. Icons are drawn by ligature
  // and never fall back.
  const QString emoji = loaded.at(kEmoji.file).font.family();
  for (const auto& [file, face] : loaded) {
    if (file != kIcons.file && file != kEmoji.file) QFont::insertSubstitution(face.font.family(), emoji);
  }
  return loaded;
}

const Faces& faces() {
  static const Faces loaded = load_faces();
  return loaded;
}

// Whether the face holds pictures in colour: bitmaps, layers of a palette or drawings. Each face is asked once, since
// a table can be megabytes long.
bool is_in_colour(const QRawFont& face) {
  static QHash<QString, bool> known;
  const QString key = face.familyName() + '\n' + face.styleName();
  if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
  const bool in_colour = std::ranges::any_of(std::array{"CBLC", "sbix", "COLR", "SVG "},
                                             [&](const char* table) { return !face.fontTable(table).isEmpty(); });
  known.insert(key, in_colour);
  return in_colour;
}

bool has_letters(const Loaded& face, const QString& words) {
  for (const uint character : words.toUcs4()) {
    if (QChar::isLetter(character) && !face.raw.supportsCharacter(character)) return false;
  }
  return true;
}

}  // namespace

void load_fonts() { faces(); }

QString heading_family() { return faces().at(kSpartan.file).font.family(); }
QString text_family() { return faces().at(kInter.file).font.family(); }
QString icon_family() { return faces().at(kIcons.file).font.family(); }
QString emoji_family() { return faces().at(kEmoji.file).font.family(); }

std::optional<QFont> display_font(const QString& key, const QString& words) {
  const QLatin1String folder("FONTS/");
  const QString name = key.startsWith(folder, Qt::CaseInsensitive) ? key.mid(folder.size()) : key;
  for (const DisplayFont& entry : kDisplayFonts) {
    if (name.compare(QLatin1String(entry.key), Qt::CaseInsensitive) != 0) continue;
    const QString shown = entry.letters == kCapitals ? words.toUpper() : words;
    const Face& face = entry.face.stand_in != nullptr && !has_letters(faces().at(entry.face.file), shown)
                           ? *entry.face.stand_in
                           : entry.face;
    QFont font = faces().at(face.file).font;
    font.setCapitalization(entry.letters);
    return font;
  }
  return std::nullopt;
}

QFont alone_where_it_suffices(const QFont& font, const QString& words) {
  const QFont::Capitalization letters = font.capitalization();
  if (words.isEmpty() || (letters != QFont::MixedCase && letters != QFont::AllUppercase)) return font;
  QFont alone = font;
  alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
  // Which characters a face has does not depend on its size.
  const QRawFont face = face_of(alone);
  if (!face.isValid()) return font;
  // As a Text breaks plain text's lines; a character that the face lacks, a line break among them, keeps the fallbacks.
  const QString shown =
      QString(letters == QFont::AllUppercase ? words.toUpper() : words).replace(u'\n', QChar::LineSeparator);
  for (const uint character : shown.toUcs4()) {
    if (!face.supportsCharacter(character)) return font;
  }
  return alone;
}

QRawFont face_of(const QFont& font) {
  static QHash<QString, QRawFont> known;
  QFont alone = font;
  alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
  QFont any_size = alone;
  any_size.setPixelSize(1);
  any_size.setCapitalization(QFont::MixedCase);
  const QString key = any_size.key();
  if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
  const QRawFont face = QRawFont::fromFont(alone);
  if (face.isValid()) known.insert(key, face);
  return face;
}

bool draws_in_colour(const QFont& font, const QString& words) {
  if (words.isEmpty()) return false;
  if (font.styleStrategy() & QFont::NoFontMerging) return is_in_colour(QRawFont::fromFont(font));
  // Which font draws a character does not depend on where the lines break.
  QTextLayout layout(words, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return lays_out_in_colour(layout);
}

bool lays_out_in_colour(const QTextLayout& layout) {
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return std::ranges::any_of(runs, [](const QGlyphRun& run) { return is_in_colour(run.rawFont()); });
}

QStringList display_font_keys() {
  QStringList keys;
  for (const DisplayFont& entry : kDisplayFonts) keys << QLatin1String(entry.key);
  return keys;
}

}  // namespace frontend::art
