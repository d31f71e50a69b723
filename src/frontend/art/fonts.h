#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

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

// Whether any of the words' glyphs, in that font or one it falls back on, come from a font that draws in colour, such
// as an emoji typed into a name.
bool draws_in_colour(const QFont& font, const QString& words);

}  // namespace frontend::art
