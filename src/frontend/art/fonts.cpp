#include "frontend/art/fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <array>
#include <map>
#include <string_view>

#include "frontend/art/resources.h"

namespace frontend::art {
namespace {

constexpr auto kApropal = "Apropal-Bold.otf";
constexpr auto kBebas = "BebasNeue-Bold.otf";
constexpr auto kBlackletter = "Blankenburg_UNZ1A.ttf";
constexpr auto kCherryBomb = "CherryBomb-Regular.otf";
constexpr auto kComfortaa = "Comfortaa-Bold.ttf";
constexpr auto kComic = "ComicNeue-Bold.otf";
constexpr auto kDancing = "DancingScript-Bold.otf";
constexpr auto kHavana = "Havana-Regular.otf";
constexpr auto kIcons = "MaterialIcons-Regular.ttf";
constexpr auto kInter = "Inter-Regular.otf";
constexpr auto kInterBold = "Inter-Bold.otf";
constexpr auto kJura = "Jura-Bold.otf";
constexpr auto kKaffeesatz = "YanoneKaffeesatz-Bold.otf";
constexpr auto kKaushan = "KaushanScript-Regular.otf";
constexpr auto kLeckerli = "LeckerliOne-Regular.ttf";
constexpr auto kLobster = "lobster.otf";
constexpr auto kMono = "LeagueMono-Bold.otf";
constexpr auto kMurmure = "le-murmure.otf";
constexpr auto kOldStandard = "OldStandard-Bold.ttf";
constexpr auto kPlay = "Play-Bold.otf";
constexpr auto kSegments = "DSEG14Classic-BoldItalic.ttf";
constexpr auto kSketch = "CabinSketch-Bold.ttf";
constexpr auto kSlab = "RobotoSlab-Bold.otf";
constexpr auto kSora = "Sora-ExtraBold.otf";
constexpr auto kSpartan = "LeagueSpartan-Bold.otf";
constexpr auto kTomson = "TomsonTalks.ttf";
constexpr auto kTypewriter = "GNUTypewriter.ttf";

struct DisplayFont {
  const char* key;
  const char* file;
  QFont::Capitalization letters = QFont::MixedCase;
};

constexpr auto kCapitals = QFont::AllUppercase;

// Neighbours differ as much as possible, because the cover editor steps through them in this order.
constexpr auto kDisplayFonts = std::to_array<DisplayFont>({
    {"Exo2-Bold", kPlay},
    {"Fast Forward", kSpartan, kCapitals},
    {"Graduate-Regular", kSlab, kCapitals},
    {"VtksPropagandaRegular", kApropal},
    {"WorkSans-Bold", kSora},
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
    {"DS-DIGIT", kSegments, kCapitals},
    {"GRAFFITI", kTomson},
    {"hongkong", kKaushan},
    {"Lifeline", kMurmure},
    {"MICKEY", kCherryBomb},
    {"White On Black", kInterBold, kCapitals},
    {"Nerwus", kHavana},
    {"SNICSN__", kLeckerli},
    {"WDScript012301", kDancing},
    {"1", kLobster},
    {"2", kSora, kCapitals},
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
    {"18", kMono, kCapitals},
    {"19", kCherryBomb, kCapitals},
    {"20", kJura},
    {"21", kLobster},
    {"22", kApropal},
    {"23", kComic, kCapitals},
    {"24", kHavana},
});

// A font's family name often differs from the name of its file, so the file itself is asked.
QFont load_face(const char* file) {
  const QString path = resource_path(file);
  const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
  if (families.isEmpty()) {
    qWarning("Cannot load the font %s", file);
    return {};
  }
  const QRawFont face(path, 16);
  return {families.first(), -1, face.weight(), face.style() != QFont::StyleNormal};
}

using Faces = std::map<std::string_view, QFont>;

Faces load_faces() {
  Faces loaded;
  for (const char* file : {kInter, kIcons}) loaded.emplace(file, load_face(file));
  for (const DisplayFont& font : kDisplayFonts) {
    if (!loaded.contains(font.file)) loaded.emplace(font.file, load_face(font.file));
  }
  return loaded;
}

const Faces& faces() {
  static const Faces loaded = load_faces();
  return loaded;
}

}  // namespace

void load_fonts() { faces(); }

QString heading_family() { return faces().at(kSpartan).family(); }
QString text_family() { return faces().at(kInter).family(); }
QString icon_family() { return faces().at(kIcons).family(); }

std::optional<QFont> display_font(const QString& key) {
  const QLatin1String folder("FONTS/");
  const QString name = key.startsWith(folder, Qt::CaseInsensitive) ? key.mid(folder.size()) : key;
  for (const DisplayFont& entry : kDisplayFonts) {
    if (name.compare(QLatin1String(entry.key), Qt::CaseInsensitive) != 0) continue;
    QFont font = faces().at(entry.file);
    font.setCapitalization(entry.letters);
    return font;
  }
  return std::nullopt;
}

QStringList display_font_keys() {
  QStringList keys;
  for (const DisplayFont& entry : kDisplayFonts) keys << QLatin1String(entry.key);
  return keys;
}

}  // namespace frontend::art
