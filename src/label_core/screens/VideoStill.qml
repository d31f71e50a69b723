import QtQuick
import Tunecrest.Kit

// Shows a VideoStill group, given as `still`, in 16:9. `size` is its height.
Cover {
    id: root

    required property var still
    readonly property real unit: height / 100

    widget: still.cover_background
    implicitWidth: Math.round(size * 16 / 9)
    // Some tints are translucent, and nothing behind the cover may show through.
    base: Theme.card
    scrim: [[0.35, 0], [1, 0.8]]

    Icon { x: 6 * root.unit; y: x; name: "play_circle"; size: Math.max(1, 18 * root.unit) }
    CoverText {
        widget: root.still.cover_name
        x: 7 * root.unit
        y: 56 * root.unit
        width: parent.width - 2 * x
        height: 14 * root.unit
        size: 10 * root.unit
        verticalAlignment: Text.AlignBottom
    }
    CoverText {
        widget: root.still.cover_title
        x: 7 * root.unit
        y: 71 * root.unit
        width: parent.width - 2 * x
        height: 24 * root.unit
        size: 17 * root.unit
    }
}
