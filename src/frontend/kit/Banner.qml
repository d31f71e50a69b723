import QtQuick
import QtQuick.Layouts

// A passing notice near the top of the screen. It takes no input.
Overlay {
    id: root

    default property alias body: body.data
    property string icon: "emoji_events"
    property color tone: Theme.gold
    property real topMargin: 104
    property bool confetti: false

    level: Theme.levelBanner
    modal: false
    content: [
        Particles { anchors.fill: parent; visible: root.confetti },
        Rectangle {
            readonly property bool isBox: true

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.topMargin
            width: Math.min(row.implicitWidth + 2 * Theme.wide, 900)
            height: row.implicitHeight + 2 * Theme.gap
            radius: Theme.radius + 4
            color: Theme.mix(Theme.card, root.tone, 0.12)
            border.color: root.tone
            border.width: 2

            Line {
                id: row

                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.leftMargin: Theme.wide
                anchors.rightMargin: Theme.wide

                Badge { icon: root.icon; tone: root.tone; size: 56 }
                Stack { id: body; spacing: 2 }
            }
        }
    ]
}
