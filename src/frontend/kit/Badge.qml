import QtQuick
import Tunecrest.Bridge

// An icon on a disc of its own colour.
Rectangle {
    id: root

    property Widget widget
    property alias icon: icon.name
    property color tone: Theme.highlight
    property int size: 64

    visible: !widget || widget.shown
    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.faded(tone, 0.17)

    Icon { id: icon; anchors.centerIn: parent; size: Math.round(root.size * 0.56); color: root.tone }
}
