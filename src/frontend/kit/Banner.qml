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

    // A banner that comes while another shows in its place goes below it. The places are set rather than bound: a
    // banner that moves lays its row out again, and its height may change with that.
    property real place: topMargin
    readonly property real end: place + box.height
    readonly property bool showing: surface.visible

    function follow() {
        const others = Theme.banners.filter(other => other !== root)
        Theme.banners = showing ? others.concat([root]) : others
        restack()
    }
    function restack() {
        const placed = []
        for (const banner of Theme.banners) {
            let top = banner.topMargin
            for (const other of placed) {
                if (top < other.end && top + banner.end - banner.place > other.place)
                    top = other.end + Theme.tight
            }
            banner.place = top
            placed.push(banner)
        }
        if (!showing)
            place = topMargin
    }

    level: Theme.levelBanner
    modal: false
    onShowingChanged: follow()
    Component.onCompleted: follow()
    onTopMarginChanged: restack()
    Component.onDestruction: {
        Theme.banners = Theme.banners.filter(other => other !== root)
        restack()
    }
    content: [
        Particles { anchors.fill: parent; visible: root.confetti },
        Rectangle {
            id: box

            readonly property bool isBox: true

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.place
            width: Math.min(row.implicitWidth + 2 * Theme.wide, 900)
            height: row.implicitHeight + 2 * Theme.gap
            onHeightChanged: root.restack()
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
