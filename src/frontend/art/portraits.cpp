// Round portraits, assembled from a face, a haircut, an outfit and what the sitter wears.
#include <array>

#include "frontend/art/catalog.h"
#include "frontend/art/props.h"

namespace frontend::art {
namespace {

// Afro, long, bob, bun and locks have a part behind the head as well, in paint_hair_behind; a new
// style may need a case in both functions.
enum class Hair { kBald, kCrop, kQuiff, kAfro, kLong, kBob, kBun, kLocks, kMohawk, kCap, kBeanie };
enum class Outfit { kTee, kSuit, kJacket, kHoodie, kRollNeck };

// What a sitter wears, as bits.
constexpr unsigned kBeard = 1;
constexpr unsigned kGlasses = 2;
constexpr unsigned kShades = 4;
constexpr unsigned kEarrings = 8;
constexpr unsigned kHeadphones = 16;
constexpr unsigned kChain = 32;
constexpr unsigned kLipstick = 64;
constexpr unsigned kGrin = 128;
constexpr unsigned kMicrophone = 256;

// The tables below fill this by position, so the order of the fields matters.
struct Sitter {
  // Also tints the shirt under a jacket and the tie of a suit.
  Rgb backdrop;
  Rgb skin;
  Hair hair;
  // With a cap or a beanie this is the colour of the hat, as no hair is drawn then.
  Rgb hair_colour;
  Outfit outfit;
  Rgb cloth;
  unsigned extras;

  // True if any of the bits given is set: has(kGlasses | kShades) asks for either.
  bool has(unsigned extra) const { return (extras & extra) != 0; }
};

// Runs down to y 104, past the canvas's edge, so that no gap shows under the shoulders.
constexpr const char* kShoulders = "M12 104 Q12 80 39 74 H61 Q88 80 88 104 Z";
constexpr const char* kHairline = "M31.5 46 Q28 20 50 20 Q72 20 68.5 46 Q66 38 64 32 Q50 29 36 32 Q34 38 31.5 46 Z";

// Runs before the body and the face, which cover the middle of these shapes and leave the hair
// showing around them. The darker shade sets it back from the hair in front; the afro keeps the
// full colour, being one mass with it.
void paint_hair_behind(Canvas& c, const Sitter& s) {
  const Rgb colour = darker(s.hair_colour, 0.15);
  if (s.hair == Hair::kAfro) c.fill(rosette(50, 36, 27, 13, 0.035), s.hair_colour);
  if (s.hair == Hair::kLong) c.fill("M27 42 Q26 16 50 16 Q74 16 73 42 Q73 60 79 82 H21 Q27 60 27 42 Z", colour);
  if (s.hair == Hair::kBob) c.fill("M26 44 Q25 16 50 16 Q75 16 74 44 Q78 68 64 68 H36 Q22 68 26 44 Z", colour);
  if (s.hair == Hair::kBun) c.disc(50, 16, 9.5, colour);
  // What follows is for locks alone.
  if (s.hair != Hair::kLocks) return;
  c.mirrored([&] {
    c.stroke("M46 20 Q22 20 21 64", 5.5, colour);
    c.stroke("M44 24 Q27 28 27 72 M36 40 L33 74", 5.5, s.hair_colour);
    c.box(18, 58, 6, 2.5, kGold, 1);
  });
}

void paint_hair(Canvas& c, const Sitter& s) {
  const Rgb colour = s.hair_colour;
  switch (s.hair) {
    case Hair::kBald:
      c.stroke("M41 28 Q45 25.5 50 25.5", 1.6, veil(kWhite, 0.25));
      break;
    case Hair::kQuiff:
      c.fill(kHairline, colour);
      c.fill("M33 32 Q30 14 50 14 Q62 15 71 11 Q74 28 60 32 Q46 35 33 32 Z", colour);
      c.stroke("M40 24 Q50 19 63 20", 1.3, veil(kWhite, 0.22));
      break;
    // These two share a front and differ only in what paint_hair_behind draws.
    case Hair::kLong:
    case Hair::kBun:
      c.fill("M31 48 Q26 19 50 19 Q74 19 69 48 Q64 36 56 29 Q48 39 31 44 Z", colour);
      break;
    case Hair::kBob:
      c.fill("M29 54 Q25 18 50 18 Q75 18 71 54 L65 37 Q50 34 35 37 Z", colour);
      break;
    case Hair::kMohawk:
      // The shaved sides: a thin veil of ink lets the skin show through.
      c.fill(kHairline, veil(kInk, 0.28));
      c.soft_fill(outline("M43 31 L39 15 L45 19 L46 8 L51 16 L56 7 L57 18 L62 14 L57 31 Q50 34 43 31 Z"), 0.8, colour);
      break;
    case Hair::kCap:
      c.fill("M31 35 Q30 15 50 15 Q70 15 69 35 Z", colour);
      c.fill("M28 37 Q50 24 80 34 Q80 39 72 38 Q50 33 28 37 Z", darker(colour, 0.35));
      c.fill(star(50, 23, 4), kPaper);
      break;
    case Hair::kBeanie:
      c.fill("M31 32 Q30 11 50 11 Q70 11 69 32 Z", colour);
      c.box(29.5, 27, 41, 9, darker(colour, 0.25), 3.5);
      break;
    // Crop, afro and locks get the plain hairline.
    default:
      c.fill(kHairline, colour);
  }
}

// Works from back to front: hood, shoulders, shirt, neck, then the collar or lapels that lie over
// the neck, and the chain over them all.
void paint_body(Canvas& c, const Sitter& s) {
  const Rgb fold = darker(s.cloth, 0.3);
  const bool open = s.outfit == Outfit::kSuit || s.outfit == Outfit::kJacket;
  if (s.outfit == Outfit::kHoodie) c.oval(50, 75, 23, 12, fold);
  c.fill(kShoulders, s.cloth);
  if (open) c.fill("M39 74 H61 L56 104 H44 Z", s.outfit == Outfit::kSuit ? kPaper : lighter(s.backdrop, 0.6));
  // Skin mixed with 22% of a dark brown, so that the neck stands apart from the chin above it.
  c.fill("M42 58 H58 V74 Q56 81 50 81 Q44 81 42 74 Z", mix(s.skin, 0x5A2418, 0.22));
  // Has to follow the neck, whose edges the lapels overlap.
  if (open) c.mirrored([&] { c.fill("M41 71 L32 77 L35 85 L33 88 L46 104 Z", fold); });
  if (s.outfit == Outfit::kSuit) c.fill("M47 81 H53 L52 85 L54 102 H46 L48 85 Z", darker(s.backdrop, 0.25));
  if (s.outfit == Outfit::kRollNeck) c.box(40, 69, 20, 13, fold, 4);
  if (s.outfit == Outfit::kTee) c.stroke("M40.5 75 Q43 82 50 82 Q57 82 59.5 75", 2.6, fold);
  if (s.outfit == Outfit::kHoodie) c.stroke("M43 82 V93 M57 82 V91", 1.5, kPaper);
  if (s.has(kChain)) c.stroke("M39 76 Q50 104 61 76", 2.2, kGold);
}

void paint_face(Canvas& c, const Sitter& s) {
  const Rgb shade = mix(s.skin, 0x5A2418, 0.3);
  const bool hatted = s.hair == Hair::kCap || s.hair == Hair::kBeanie;
  // Under a hat hair_colour belongs to the hat: the sitter with the blue cap would otherwise get
  // blue eyebrows. A fixed dark brown serves for brows and beard instead.
  const Rgb whiskers = hatted ? 0x33241F : s.hair_colour;
  // The ears go first, so that the face covers their inner halves.
  c.mirrored([&] { c.oval(32, 48, 3.6, 4.8, mix(s.skin, shade, 0.4)); });
  c.fill("M32.5 42 Q32 22 50 22 Q68 22 67.5 42 C68 60 59 68 50 68 C41 68 32 60 32.5 42 Z", s.skin);
  // Lies over the chin but under the mouth, and replaces the blush on the cheeks.
  if (s.has(kBeard))
    c.fill("M32.4 47 Q31 73 50 73 Q69 73 67.6 47 Q65 57 59 55 Q50 52 41 55 Q35 57 32.4 47 Z", whiskers);
  c.mirrored([&] {
    if (!s.has(kBeard)) c.oval(39, 53.5, 3.4, 2.2, veil(kRed, 0.15));
    c.oval(42.5, 45.5, 1.8, 2.2, kInk);
    c.stroke("M39 40.6 Q42.5 38.6 46 40", 1.4, darker(whiskers, 0.35));
  });
  c.stroke("M48 52 Q50 53.8 52 52", 1.3, shade);
  // One of three mouths: an open grin, which lipstick only outlines; closed painted lips; or a
  // plain line. On a beard that line takes the colour of the skin, since a dark one would be lost.
  if (s.has(kGrin)) {
    c.fill("M44 57.5 H56 Q55 63 50 63 Q45 63 44 57.5 Z", kWhite);
    if (s.has(kLipstick)) c.stroke("M44 57.5 H56 Q55 63 50 63 Q45 63 44 57.5 Z", 1.4, 0xC9244B);
  } else if (s.has(kLipstick)) {
    c.fill("M44.5 58 Q48 56.4 50 57.6 Q52 56.4 55.5 58 Q50 65 44.5 58 Z", 0xC9244B);
  } else {
    c.stroke("M45 58.5 Q50 62.5 55 58.5", 1.6, s.has(kBeard) ? s.skin : darker(shade, 0.4));
  }
}

// Comes last, so that headphones go over hair and hats, and glasses over the eyes.
void paint_extras(Canvas& c, const Sitter& s) {
  if (s.has(kHeadphones)) c.stroke("M28 44 C24 7 76 7 72 44", 3.6, kPaper);
  // The bridge crosses the middle, so it is drawn once, outside the mirrored part. It joins frames
  // that end at 47.6 and 52.4.
  if (s.has(kGlasses | kShades)) c.stroke("M47.5 44.5 H52.5", 1.4, kInk);
  c.mirrored([&] {
    if (s.has(kGlasses)) c.stroke(rounded(36, 41.2, 11.6, 9, 3.8), 1.4, kInk);
    if (s.has(kShades)) c.fill("M34 41.5 H48.5 Q49 51 41.5 51 Q34.5 51 34 41.5 Z", kInk);
    if (s.has(kEarrings)) c.ring(31.5, 56, 3.4, 1.4, kGold);
    // The cups hide the ends of the band, and follow the earrings, which they partly cover.
    if (s.has(kHeadphones)) {
      c.box(24, 39, 9.5, 18, kInk, 4.5);
      c.box(22.5, 42, 4, 12, kPaper, 2);
    }
  });
  // Not mirrored, so that the glints on both lenses slant the same way, as from one light.
  if (s.has(kShades)) c.stroke("M38 47 L41 43.8 M55 47 L58 43.8", 1, veil(kWhite, 0.5));
  // From here on there is only the microphone, on one side, with the hand last so that it closes
  // over the handle.
  if (!s.has(kMicrophone)) return;
  c.line({66, 72}, {76, 94}, 5.5, kInk);
  c.disc(64, 68, 6.5, kSilver);
  c.line({61, 74}, {70.5, 69.8}, 1.6, kSlate);
  c.oval(73, 86, 6, 5.5, s.skin);
}

// Back to front; each pass relies on covering parts of those before it, so the order can't change.
void paint_sitter(Canvas& c, const Sitter& s) {
  paint_hair_behind(c, s);
  paint_body(c, s);
  paint_face(c, s);
  paint_hair(c, s);
  paint_extras(c, s);
}

void paint_portrait(Canvas& c, const Sitter& s) {
  c.flood(diagonal(lighter(s.backdrop, 0.15), darker(s.backdrop, 0.28)));
  c.disc(50, 46, 38, veil(kWhite, 0.13));
  // Enlarges the sitter by a tenth about (50, 40), which stays put: 50 * 1.1 - 5 = 50 and 40 * 1.1
  // - 4 = 40.
  c.at(-5, -4, 1.1, 0, [&] { paint_sitter(c, s); });
  // Comes after all the painting, as the backdrop floods the corners and the shoulders run off the
  // canvas.
  c.trim_to(circle(50, 50, 49.5));
}

// An empty place: a grey head and shoulders with a plus sign on a badge, cut to the same circle as
// the portraits.
void paint_vacancy(Canvas& c) {
  c.flood(0x2C2742);
  c.disc(50, 42, 19, kSlate);
  c.oval(50, 96, 36, 30, kSlate);
  c.disc(72, 66, 13, kMint);
  c.stroke("M72 60 V72 M66 66 H78", 3.2, kInk);
  c.trim_to(circle(50, 50, 49.5));
}

// Skin tones down to kDeep, hair from kRaven to kAsh, and the last two for cloth.
constexpr Rgb kFair = 0xFBD5BC;
constexpr Rgb kPeach = 0xF0B890;
constexpr Rgb kTan = 0xD49563;
constexpr Rgb kBrown = 0xA86A43;
constexpr Rgb kDeep = 0x7D4B30;
constexpr Rgb kRaven = 0x241A26;
constexpr Rgb kChestnut = 0x5E3622;
constexpr Rgb kGinger = 0xC8552B;
constexpr Rgb kBlond = 0xEFC361;
constexpr Rgb kAsh = 0xD5D6E0;
constexpr Rgb kNavy = 0x26335F;
constexpr Rgb kCharcoal = 0x322E40;

using enum Hair;
using enum Outfit;

// Reading the first row: violet backdrop, peach skin, a chestnut quiff, a navy suit and a grin.
constexpr auto kExecutives = std::to_array<Sitter>({
    {kViolet, kPeach, kQuiff, kChestnut, kSuit, kNavy, kGrin},
    {kGold, kBrown, kAfro, kRaven, kJacket, 0xC9244B, kEarrings | kLipstick | kGrin},
    {kCyan, kDeep, kBald, kRaven, kRollNeck, kCharcoal, kBeard | kShades | kChain},
    {kMint, kFair, kLong, kGinger, kJacket, 0x175E58, kLipstick},
    {kOrange, kTan, kCap, 0x2B4FC9, kHoodie, kPaper, kGrin},
    {kPink, kFair, kBob, kRaven, kRollNeck, kPaper, kLipstick | kEarrings},
    {kBlue, kPeach, kCrop, kAsh, kSuit, kCharcoal, kBeard | kGlasses},
    {kRed, kTan, kBun, kChestnut, kTee, kGold, kGlasses | kEarrings | kGrin},
    {kLime, kBrown, kLocks, kRaven, kJacket, 0x6A35B8, kGrin | kChain},
    {0x7A5CFF, kFair, kLong, kBlond, kJacket, kCharcoal, kShades | kLipstick},
});

// Finances, marketing, management, record, video.
constexpr auto kSpecialists = std::to_array<Sitter>({
    {kMint, kTan, kCrop, kRaven, kSuit, kNavy, kGlasses},
    {kOrange, kFair, kBob, kBlond, kJacket, 0xB8285E, kLipstick | kGrin},
    {kBlue, kDeep, kBun, kRaven, kJacket, kPaper, kEarrings | kLipstick | kGrin},
    {kViolet, kPeach, kQuiff, kGinger, kTee, kCharcoal, kBeard | kHeadphones},
    {kPink, kBrown, kBeanie, kGold, kRollNeck, kNavy, kGlasses | kGrin},
});

// One for each genre, on that genre's colour.
constexpr auto kEngineers = std::to_array<Sitter>({
    {kGold, kDeep, kCap, 0xC9244B, kTee, kCharcoal, kHeadphones | kChain | kGrin},
    {kCyan, kFair, kBob, 0x7A3DE0, kRollNeck, kCharcoal, kHeadphones | kShades | kLipstick},
    {kPink, kTan, kLong, kBlond, kTee, kPaper, kHeadphones | kLipstick | kGrin},
    {kMint, kBrown, kLocks, kRaven, kTee, kGold, kHeadphones | kBeard | kGrin},
    {kOrange, kPeach, kMohawk, 0xD91F4B, kJacket, kNavy, kHeadphones},
    {kSilver, kFair, kLong, kRaven, kTee, kCharcoal, kHeadphones | kBeard},
});

// Performer and producer.
constexpr auto kRoles = std::to_array<Sitter>({
    {kRed, kTan, kQuiff, kRaven, kJacket, kGold, kMicrophone | kShades | kGrin},
    {kBlue, kPeach, kBeanie, 0x5A2FB0, kHoodie, kNavy, kHeadphones},
});

// Uses paint_sitter directly, as paint_portrait would add its own backdrop and trim the picture
// too early.
void paint_headliner(Canvas& c) {
  constexpr Sitter kSinger{kPink, kBrown, kAfro, kRaven, kJacket, kGold, kMicrophone | kEarrings | kLipstick | kGrin};
  c.flood(vertical(0x5A1F9E, 0xF0476B, 0, 85));
  props::spotlights(c, kCream);
  c.glow(50, 46, 40, kGold, 0.7);
  // Smaller than in the portraits and moved left, x 50 going to about 46, which leaves room for
  // the note at 84.
  c.at(3, 19, 0.86, -5, [&] { paint_sitter(c, kSinger); });
  c.icon("music_note", 84, 46, 16, kCream);
  c.fill(star(15, 50, 6, 4, 0.3), kCream);
  c.trim_to(circle(50, 50, 49.5));
}

}  // namespace

void add_portraits(Catalog& catalog) {
  catalog.begin_family("portraits");
  catalog.add_table("Avatar/", kExecutives, paint_portrait);
  catalog.add_table("Avatar/Employers/", kSpecialists, paint_portrait);
  catalog.add("Avatar/Employers/none", paint_vacancy);
  catalog.add_table("Managers/", kEngineers, paint_portrait);
  catalog.add_table("Artysci/", kRoles, paint_portrait);
  catalog.add("Artysci/10754", paint_headliner);
  // The same picture under a second name.
  catalog.add("technology/artysta", paint_headliner);
}

}  // namespace frontend::art
