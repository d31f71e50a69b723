import QtQuick
import Tunecrest.Kit

// A vinyl record, turned by `turns`.
Rectangle {
    id: root

    property real size: 240
    property real turns: 0
    property alias icon: mark.name

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.bar
    border.color: Theme.border
    border.width: 2

    Repeater {
        model: 7

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: root.size * (0.48 + 0.07 * index)
            height: width
            radius: width / 2
            color: Theme.none
            border.color: Theme.raised
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.size * 0.4
        height: width
        radius: width / 2
        color: Theme.gold
        rotation: 360 * root.turns

        Icon { id: mark; anchors.centerIn: parent; name: "music_note"; size: root.size * 0.26; color: Theme.ink }
    }
}
