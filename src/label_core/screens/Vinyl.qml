import QtQuick
import Tunecrest.Kit

// A record that turns on the platter.
Rectangle {
    id: root

    property real size: 300
    property bool labelled: true

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.bar
    border.color: Theme.selection
    border.width: 2

    Repeater {
        model: 9

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: root.size * (0.92 - index * 0.06)
            height: width
            radius: width / 2
            color: Theme.none
            border.color: Theme.faded(Theme.paper, index % 3 === 0 ? 0.16 : 0.08)
        }
    }
    Item {
        anchors.fill: parent

        NumberAnimation on rotation {
            running: root.visible && Theme.animated
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 7000
        }

        // The light on the grooves.
        Repeater {
            model: [0.09, 0.59]

            RingItem {
                required property real modelData

                anchors.fill: parent
                anchors.margins: root.size * 0.07
                pixelRatio: Theme.pixelRatio
                startTurn: modelData
                fraction: 0.12
                thickness: root.size * 0.014
                color: Theme.faded(Theme.paper, 0.6)
                trackColor: Theme.none
            }
        }
        Rectangle {
            anchors.centerIn: parent
            visible: root.labelled
            width: root.size * 0.34
            height: width
            radius: width / 2
            color: Theme.gold

            Icon { anchors.centerIn: parent; name: "music_note"; size: root.size * 0.2; color: Theme.ink }
        }
    }
}
