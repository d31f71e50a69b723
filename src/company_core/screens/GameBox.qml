import QtQuick
import Tunecrest.Kit

// Draws a `company::GameBox`, given as `box`. `size` is its height; a thumbnail, or a box whose small print would be
// less than 9 pixels tall on this screen, leaves the small print out.
Cover {
    id: root

    required property var box
    property alias handler: touch.handler
    property alias argument: touch.argument
    readonly property real unit: height / 100
    readonly property bool detailed: height >= 150 && 5.5 * unit * Theme.pixelRatio >= 9

    widget: box.cover_background_image
    visible: box.self.shown
    implicitWidth: Math.round(size * 0.76)
    radius: 4

    // Some tints are translucent, and nothing behind the cover may show through.
    base: Theme.card
    scrim: [[0.36, 0], [0.68, 0.65], [1, 0.9]]

    Picture { id: band; widget: root.box.cover_header; width: parent.width; height: width / 6; crop: true; radius: 3 }
    CoverText {
        widget: root.box.cover_game_name
        x: 5 * root.unit
        y: (root.detailed ? 50 : 64) * root.unit
        width: parent.width - 2 * x
        height: 32 * root.unit
        size: 13 * root.unit
        verticalAlignment: Text.AlignBottom
    }
    Picture {
        widget: root.box.pegi
        anchors { right: parent.right; top: band.bottom; margins: 3 * root.unit }
        size: 14 * root.unit
    }
    // Thumbnails, the most boxes of a list, never show the small print, so they do not build it.
    Loader {
        active: root.detailed
        x: 5 * root.unit
        y: 85 * root.unit
        sourceComponent: Row {
            spacing: 2 * root.unit

            Picture { widget: root.box.cover_image_team; size: 11 * root.unit }
            Column {
                Imprint { widget: root.box.cover_game_team_name; width: root.width - 36 * root.unit; height: 5.5 * root.unit }
                Imprint { widget: root.box.cover_company_name; width: root.width - 36 * root.unit; height: 5.5 * root.unit }
            }
            Picture { widget: root.box.cover_image_company; size: 11 * root.unit }
        }
    }
    Tappable { id: touch; anchors.fill: parent; visible: handler !== null }

    component Imprint: CoverText {
        size: height
        verticalAlignment: Text.AlignVCenter
    }
}
