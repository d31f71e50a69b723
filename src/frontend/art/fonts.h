#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <optional>

namespace frontend::art {

// Registers the embedded fonts. Needs a QGuiApplication; further calls do nothing.
void load_fonts();

QString heading_family();  // League Spartan; only the bold weight is embedded
QString text_family();     // Inter, regular and bold
QString icon_family();     // Material Icons, drawn by ligature
QString emoji_family();    // Noto Color Emoji, which every other font falls back on

// The lettering of covers and videos. The key ignores case and may start with "FONTS/". Words with a letter that the
// key's face lacks are given the face nearest in style that has it, so that no letter is drawn in another typeface.
std::optional<QFont> display_font(const QString& key, const QString& words = {});
QStringList display_font_keys();

// The font on its own, without the fonts that it falls back on, where its face has every character of the words as
// the font shows them: they look the same, and Qt need not look up and load a list of fallbacks for each face that
// lettering uses. Otherwise the font as it is. Qt sets a font on its own up apart from the same font with fallbacks, so
// this suits faces that only lettering uses.
QFont alone_where_it_suffices(const QFont& font, const QString& words);

// The face that draws the font on its own, at the size at which it was first asked for, and kept from then on. Qt
// sets up a font at each new size through the system's font configuration, which costs far more than laying words
// out; this face is copied to other sizes without that, for measuring words or asking which characters it has.
QRawFont face_of(const QFont& font);

// Whether any of the words' glyphs, in that font or one it falls back on, come from a font that draws in colour, such
// as an emoji typed into a name.
bool draws_in_colour(const QFont& font, const QString& words);
// Whether any glyph of a layout, laid out, comes from a font that draws in colour.
bool lays_out_in_colour(const QTextLayout& layout);

}  // namespace frontend::art
