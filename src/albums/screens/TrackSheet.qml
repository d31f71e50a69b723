import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The back of an album's sleeve: its tracks over the darkened cover picture.
Cover {
    id: root

    property alias tracks: tracks.widget
    required property var cover

    source: cover.cover_background.sprite
    Layout.fillWidth: true
    Layout.fillHeight: true

    Rectangle { anchors.fill: parent; radius: root.radius; color: Theme.faded(Theme.ink, 0.86) }
    Scroller {
        anchors.fill: parent
        anchors.margins: Theme.gap

        Caption { text: "TRACKLIST"; size: Theme.small; tone: Theme.gold; bold: true }
        Caption { id: tracks; size: Theme.small; lineHeight: 1.15 }
    }
}
