import QtQuick
import QtQuick.Layouts

// A passing notice near the top of the screen. It takes no input.
Overlay {
    id: root

    default property alias body: body.data
    property string icon: "emoji_events"
    property color tone: Theme.gold
    property real topMargin: 104
    // What its news is of, if not of the whole screen: the banner then ends where that item ends, rather than standing
    // in the middle.
    property Item under: null
    property bool confetti: false

    // A banner that comes while another shows in its place moves just above or below it, and so does one that would
    // cover a title that keeps clear of banners. The places are set rather than bound: a banner that moves lays its row
    // out again, and its height may change with that.
    property real place: topMargin
    readonly property real end: place + box.height
    readonly property real boxLeft: box.x
    readonly property real boxWidth: box.width
    readonly property bool showing: surface.visible

    function follow() {
        const others = Theme.banners.filter(other => other !== root)
        Theme.banners = showing ? others.concat([root]) : others
        restack()
    }
    function restack() {
        const origin = Theme.placeOf(surface)
        const avoided = Theme.keptClear.map(item => {
            const area = Theme.placeOf(item)
            const width = item.contentWidth !== undefined ? Math.min(item.width, item.contentWidth) : area.width
            return Qt.rect(area.x - origin.x, area.y - origin.y, width, area.height)
        })
        for (const banner of Theme.banners) {
            const height = banner.end - banner.place
            const clashes = top => avoided.some(area => top < area.y + area.height + Theme.tight
                && top + height + Theme.tight > area.y
                && banner.boxLeft < area.x + area.width && banner.boxLeft + banner.boxWidth > area.x)
            // Its own place if that is free, or else the nearest free one just above or below what is in the way.
            const tops = [banner.topMargin]
            for (const area of avoided)
                tops.push(area.y - Theme.tight - height, area.y + area.height + Theme.tight)
            const free = tops.filter(top => top >= Theme.tight && !clashes(top))
            free.sort((one, other) => Math.abs(one - banner.topMargin) - Math.abs(other - banner.topMargin))
            banner.place = free.length > 0 ? free[0] : banner.topMargin
            // Banners stack whatever their widths.
            avoided.push(Qt.rect(-1e6, banner.place, 2e6, height))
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

            x: {
                const end = root.under ? Theme.placeOf(root.under).x - Theme.placeOf(root.surface).x + root.under.width
                                       : (parent.width + width) / 2
                return Math.round(Math.max(Theme.gap, Math.min(parent.width - Theme.gap, end) - width))
            }
            y: root.place
            width: Math.min(row.implicitWidth + 2 * Theme.wide, 900)
            height: row.implicitHeight + 2 * Theme.gap
            onXChanged: root.restack()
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
