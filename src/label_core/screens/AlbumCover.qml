import QtQuick
import Tunecrest.Kit

// Shows an AlbumCover group at any `size`. A thumbnail leaves out the small print.
Cover {
    id: root

    required property var cover
    readonly property real unit: height / 100
    readonly property bool thumbnail: height < 140
    // The label's credit is the smallest print: where it would stand under 8 pixels of the screen high, it is left out.
    readonly property real creditSize: 4.2 * unit
    readonly property bool creditReadable: creditSize * Theme.pixelRatio >= 8

    widget: cover.cover_background
    visible: cover.self.shown
    // Keeps pale lettering readable on a pale picture.
    // Some tints are translucent, and nothing behind the cover may show through.
    base: Theme.card
    scrim: [[0, 0.4], [0.3, 0], [0.55, 0], [1, 0.6]]

    CoverText {
        widget: root.cover.cover_name
        x: 6 * root.unit
        y: 5 * root.unit
        width: (root.thumbnail ? 88 : 75) * root.unit
        height: 22 * root.unit
        size: (root.thumbnail ? 12 : 9) * root.unit
    }
    CoverText {
        widget: root.cover.cover_title
        x: 6 * root.unit
        y: (root.thumbnail ? 60 : 52) * root.unit
        width: 88 * root.unit
        height: 34 * root.unit
        size: (root.thumbnail ? 18 : 14) * root.unit
        verticalAlignment: Text.AlignBottom
    }
    // The small print is left out of a thumbnail altogether, so that its lettering is neither fitted nor laid out.
    Loader {
        anchors.fill: parent
        active: !root.thumbnail

        sourceComponent: Item {
            Picture { widget: root.cover.cover_genre; x: 84 * root.unit; y: 5 * root.unit; size: 11 * root.unit }
            Picture { widget: root.cover.cover_logo; x: 6 * root.unit; y: 88 * root.unit; size: 8 * root.unit }
            CoverText {
                widget: root.cover.cover_label
                visible: root.creditReadable && root.cover.cover_label.shown
                x: 16 * root.unit
                y: 88 * root.unit
                width: 78 * root.unit
                height: 8 * root.unit
                size: root.creditSize
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
