import QtQuick

// Cover art with rounded corners. Its children, usually CoverText, are its lettering; `scrim` darkens the picture
// under it, as [place from the top, opacity] pairs.
Picture {
    readonly property bool isArt: true

    size: 240
    crop: true
    radius: Math.min(10, Math.round(height / 16))
    scrimColor: Theme.ink
}
