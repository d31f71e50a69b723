import QtQuick
import Tunecrest.Kit

// A gold, platinum or multi-platinum record.
Rectangle {
    id: root

    property Widget widget
    property real size: 44

    visible: widget !== null && widget.shown
    implicitWidth: size
    implicitHeight: size
    radius: size / 2

    Repeater {
        model: [0.78, 0.6]

        Rectangle {
            required property real modelData

            anchors.centerIn: parent
            width: root.size * modelData
            height: width
            radius: width / 2
            color: Theme.none
            border.color: Theme.faded(Theme.ink, 0.2)
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.size * 0.36
        height: width
        radius: width / 2
        color: root.color
        border.color: Theme.ink
        border.width: width * 0.36
    }
}
