// Pictures built on the icon font.
#include <array>

#include "frontend/art/catalog.h"

namespace frontend::art {
namespace {

// One catalogue entry. The path is the whole key, with no prefix added later, and the glyph is a
// ligature name that the icon font must know. Both are bare pointers, so they must outlive the
// catalogue's painters, as the string literals below do.
struct Icon {
  const char* path;
  const char* glyph;
  Rgb colour;
};

// A glyph on a faint disc of its own colour: the usual icon of lists and cards.
void paint_tinted(Canvas& c, const Icon& icon) {
  // The disc has an opacity of just 0.2, so whatever lies behind shows through, and the glyph in
  // full colour has to stand out against that.
  c.disc(50, 50, 49, veil(icon.colour, 0.2));
  c.icon(icon.glyph, 50, 50, 60, icon.colour);
}

// Opaque, so that it also reads on top of a cover.
void paint_solid(Canvas& c, const Icon& icon) {
  c.disc(50, 50, 49, diagonal(lighter(icon.colour, 0.2), darker(icon.colour, 0.1)));
  c.icon(icon.glyph, 50, 50, 64, kInk);
}

void paint_tile(Canvas& c, const Icon& icon) {
  // The layers build up from the back: tile, sheen, shadow, glyph. Both glyphs have the same size,
  // and the dark one is shifted by 1.5 and 3, so it shows only along the lower right edges.
  c.box(2, 2, 96, 96, diagonal(darker(icon.colour, 0.08), deeper(icon.colour)), 22);
  // The sheen covers the upper left, cut off by a slanted line from (78, 2) to (2, 66). Its curve
  // starts and ends at 2 + 22 = 24, where the tile's rounded corner does. Change the radius and
  // this path together.
  c.fill("M2 66 V24 Q2 2 24 2 H78 Z", veil(kWhite, 0.1));
  c.icon(icon.glyph, 51.5, 53, 62, veil(kInk, 0.3));
  c.icon(icon.glyph, 50, 50, 62, kWhite);
}

// For the face of a button.
void paint_bare(Canvas& c, const Icon& icon) { c.icon(icon.glyph, 50, 50, 100, icon.colour); }

constexpr auto kGenres = std::to_array<Icon>({
    {"MusicGenre/1", "mic_external_on", kGold},
    {"MusicGenre/2", "graphic_eq", kCyan},
    {"MusicGenre/3", "auto_awesome", kPink},
    {"MusicGenre/4", "wb_sunny", kMint},
    {"MusicGenre/5", "bolt", kOrange},
    {"MusicGenre/6", "local_fire_department", kSilver},
});

// Instruments/1 to 5 repeat the glyph and colour of special/1 to 5, so change them in pairs. The
// numbers are part of the keys and not positions: special/ goes from 5 to 7, and the order of the
// rows has no effect on the names.
constexpr auto kTalents = std::to_array<Icon>({
    {"special/1", "diamond", kCyan},
    {"special/2", "movie", kPink},
    {"special/3", "speed", kOrange},
    {"special/4", "emoji_events", kGold},
    {"special/5", "stadium", kViolet},
    {"special/7", "group_add", kBlue},
    {"special/8", "trending_up", kMint},
    {"Instruments/1", "diamond", kCyan},
    {"Instruments/2", "movie", kPink},
    {"Instruments/3", "speed", kOrange},
    {"Instruments/4", "emoji_events", kGold},
    {"Instruments/5", "stadium", kViolet},
    {"Instruments/empty", "remove", kGrey},
    {"Personal/1", "handshake", kViolet},
    {"Personal/2", "campaign", kOrange},
    {"Personal/3", "tune", kGold},
});

constexpr auto kDirecting = std::to_array<Icon>({
    {"director/skill1/1", "videocam", kCyan},
    {"director/skill1/2", "theater_comedy", kPink},
    {"director/skill1/3", "lightbulb", kGold},
    {"director/skill2/1", "content_cut", kMint},
    {"director/skill2/2", "auto_fix_high", kViolet},
});

constexpr auto kMedia = std::to_array<Icon>({
    {"VideoTypes/1", "subtitles", kBlue},
    {"VideoTypes/2", "videocam", kOrange},
    {"VideoTypes/3", "auto_stories", kMint},
    {"VideoTypes/4", "animation", kPink},
    {"VideoTypes/5", "psychology", kViolet},
    {"SocialMedia/1", "timer", kGold},
    {"SocialMedia/2", "tag", kCyan},
    {"SocialMedia/3", "photo_library", kPink},
    {"SocialMedia/4", "forum", kBlue},
});

// Paths are keys, not display text, so they must match what callers ask for letter by letter.
// Respelling technology/officce here would register a different key.
constexpr auto kLabelTopics = std::to_array<Icon>({
    {"technology/managmentOffice", "business_center", kGold},
    {"technology/officce", "apartment", kBlue},
    {"technology/cd", "album", kViolet},
    {"technology/stream", "podcasts", kMint},
    {"technology/thUP", "thumb_up", kMint},
    {"technology/thDOWN", "thumb_down", kRed},
    {"technology/in-progress", "thumbs_up_down", kGold},
    {"icons/yes", "check", kMint},
    {"icons/no", "close", kRed},
});

// Seven keys share four glyphs: next and next2, back and back2, and ok and ok3 look the same.
// paint_bare draws no background, so kPaper needs the button behind it to be darker.
constexpr auto kButtonFaces = std::to_array<Icon>({
    {"technology/cancel", "close", kPaper},
    {"technology/next", "arrow_forward", kPaper},
    {"technology/next2", "arrow_forward", kPaper},
    {"technology/back", "arrow_back", kPaper},
    {"technology/back2", "arrow_back", kPaper},
    {"technology/ok", "check", kPaper},
    {"technology/ok3", "check", kPaper},
});

// The technology/ folder is spread over this table, kLabelTopics and kButtonFaces, each with its
// own painter. Check all three before adding a name there.
constexpr auto kResearch = std::to_array<Icon>({
    {"technology/managment", "account_tree", kGold},
    {"technology/marketing", "campaign", kOrange},
    {"technology/programing", "code", kCyan},
    {"technology/graphic", "palette", kPink},
    {"technology/projekt", "architecture", kViolet},
    {"technology/no_icon", "science", 0x9DB2C3},
});

// XBOX360 and PS3 share one glyph, XBOXONE and PS4 another, so within each pair only the colour
// tells the platforms apart.
constexpr auto kPlatforms = std::to_array<Icon>({
    {"platforms/PC", "desktop_windows", kSilver},
    {"platforms/MOBILE", "smartphone", kOrange},
    {"platforms/XBOX360", "videogame_asset", kLime},
    {"platforms/XBOXONE", "sports_esports", kMint},
    {"platforms/PS3", "videogame_asset", kViolet},
    {"platforms/PS4", "sports_esports", kBlue},
});

// Colours recur here, such as kGold for 1 and 12, so the glyph has to be different in each row.
constexpr auto kGameGenres = std::to_array<Icon>({
    {"games_types/1", "castle", kGold},
    {"games_types/2", "hub", kCyan},
    {"games_types/3", "gps_fixed", kRed},
    {"games_types/4", "auto_fix_high", kViolet},
    {"games_types/5", "sports_soccer", kMint},
    {"games_types/6", "sports_martial_arts", kOrange},
    {"games_types/7", "school", kBlue},
    {"games_types/8", "extension", kPink},
    {"games_types/9", "directions_run", kLime},
    {"games_types/10", "savings", kMint},
    {"games_types/11", "directions_car", kRed},
    {"games_types/12", "explore", kGold},
    {"games_types/13", "rocket_launch", kCyan},
    {"games_types/14", "hardware", kViolet},
});

// The programmer, designer, marketing and projektant rows use the same glyph and colour as
// programing, graphic, marketing and projekt in kResearch, so that a subject looks alike in both
// places. Keep them in step.
constexpr auto kMessages = std::to_array<Icon>({
    {"message/technology", "science", kCyan},
    {"message/game", "sports_esports", kViolet},
    {"message/brand", "sell", kPink},
    {"message/credit", "account_balance", kGold},
    {"message/test", "bug_report", kLime},
    {"message/employer", "badge", kBlue},
    {"message/cash", "payments", kMint},
    {"message/hr", "groups", kOrange},
    {"message/programmer", "code", kCyan},
    {"message/designer", "palette", kPink},
    {"message/marketing", "campaign", kOrange},
    {"message/projektant", "architecture", kViolet},
    {"message/company", "apartment", kBlue},
    {"message/director", "business_center", kGold},
    {"message/help", "help", kSilver},
    {"message/time", "schedule", kRed},
    {"message/muzyk", "music_note", kMint},
});

// Registers a whole table with one painter. The lambda copies both the icon and the function
// pointer: paint is a parameter, and a reference to it would dangle once this function returns,
// while the painter may run later.
void add_all(Catalog& catalog, std::span<const Icon> icons, void (*paint)(Canvas&, const Icon&)) {
  for (const Icon& icon : icons) catalog.add(icon.path, [icon, paint](Canvas& c) { paint(c, icon); });
}

}  // namespace

// begin_family is called before the entries that belong to it, and add_all names no family itself,
// so moving a line across one of these calls moves its icons to another family. The choice of
// painter is made here per table: an icon that needs another look has to move to another table.
void add_icons(Catalog& catalog) {
  catalog.begin_family("label-icons");
  add_all(catalog, kGenres, paint_solid);
  add_all(catalog, kTalents, paint_tinted);
  add_all(catalog, kDirecting, paint_solid);
  add_all(catalog, kMedia, paint_tile);
  add_all(catalog, kLabelTopics, paint_tinted);
  add_all(catalog, kButtonFaces, paint_bare);
  catalog.begin_family("company-icons");
  add_all(catalog, kResearch, paint_tinted);
  add_all(catalog, kPlatforms, paint_tinted);
  add_all(catalog, kGameGenres, paint_tile);
  add_all(catalog, kMessages, paint_tinted);
  catalog.begin_family("application");
  // These two come from SVG files and not from the icon font, so they have no Icon row and are
  // added directly.
  catalog.add("app/label", [](Canvas& c) { c.svg("tunecrest-label.svg"); });
  catalog.add("app/company", [](Canvas& c) { c.svg("tunecrest-company.svg"); });
}

}  // namespace frontend::art
