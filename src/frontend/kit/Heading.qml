import QtQuick

// A title or a name, on one line.
Caption {
    size: Theme.title
    bold: true
    single: true
    font.family: Theme.headingFont
    // This font's capitals sit high in their line.
    topPadding: Math.round(size * 0.14)
}
