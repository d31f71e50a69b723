import QtQuick

// Rings the Landmark of that name and points an arrow at it. It fills an overlay.
Item {
    id: root

    property string landmark
    readonly property rect place: Theme.placeOf(Theme.landmark)
    readonly property string side: Theme.landmark && Theme.landmark.side !== ""
                                   ? Theme.landmark.side
                                   : place.y < height / 2 ? "below" : "above"
    readonly property bool across: side === "left" || side === "right"
    // The ring and the whole swing of the arrow, which whatever explains the landmark should leave clear.
    readonly property rect reach: {
        const swing = 6 + 18 + arrow.width
        const left = place.x - 6 - (side === "left" ? swing : 0)
        const top = place.y - 6 - (side === "above" ? swing : 0)
        const right = place.x + place.width + 6 + (side === "right" ? swing : 0)
        const bottom = place.y + place.height + 6 + (side === "below" ? swing : 0)
        return Qt.rect(left, top, right - left, bottom - top)
    }
    property real bob: 0

    visible: landmark !== "" && Theme.landmark !== null
    onLandmarkChanged: {
        Theme.wantedLandmark = ""
        Theme.wantedLandmark = landmark
    }

    NumberAnimation {
        target: root
        property: "bob"
        running: root.visible && Theme.animated
        loops: Animation.Infinite
        from: 0
        to: Math.PI
        duration: 700
    }

    Rectangle {
        id: ring

        x: root.place.x - 6
        y: root.place.y - 6
        width: root.place.width + 12
        height: root.place.height + 12
        radius: Theme.radius
        color: Theme.none
        border.color: Theme.gold
        border.width: 4
    }
    Rectangle {
        id: arrow

        readonly property real distance: 6 + 12 * Math.sin(root.bob)

        x: root.side === "left" ? ring.x - width - distance
            : root.side === "right" ? ring.x + ring.width + distance
            : ring.x + (ring.width - width) / 2
        y: root.side === "above" ? ring.y - height - distance
            : root.side === "below" ? ring.y + ring.height + distance
            : ring.y + (ring.height - height) / 2
        width: 56
        height: 56
        radius: 28
        color: Theme.gold

        Icon {
            anchors.centerIn: parent
            name: ({ above: "arrow_downward", below: "arrow_upward", left: "arrow_forward", right: "arrow_back" })[root.side]
            size: 40
            color: Theme.ink
        }
    }
}
