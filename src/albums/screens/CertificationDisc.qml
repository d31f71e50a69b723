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

    component Groove: Rectangle {
        property real across

        anchors.centerIn: parent
        width: root.size * across
        height: width
        radius: width / 2
        color: Theme.none
        border.color: Theme.faded(Theme.ink, 0.2)
    }

    Groove { across: 0.78 }
    Groove { across: 0.6 }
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
