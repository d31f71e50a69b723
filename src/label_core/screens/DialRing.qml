import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Twelve dial segments in the colour of the label's level, turning slowly around what they frame.
Item {
    id: root

    property Widget widget
    // In place of `widget`: one for each segment, whose colour is used as it is.
    property var segments: null
    property real size: 240

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on rotation {
        running: Theme.animated && root.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 60000
    }
    Repeater {
        model: 12

        RingItem {
            required property int index

            anchors.fill: parent
            pixelRatio: Theme.pixelRatio
            startTurn: index / 12
            fraction: 0.055
            thickness: 10
            color: root.segments ? root.segments[index].color : Theme.colorOf(root.widget, Theme.violet)
            trackColor: Theme.none
        }
    }
}
