import QtQuick

// Cover art with rounded corners. Its children, usually CoverText, are its lettering.
Picture {
    readonly property bool isArt: true

    size: 240
    crop: true
    radius: Math.min(10, Math.round(height / 16))
}
