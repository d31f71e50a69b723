import QtQuick

// Rings the Landmark of that name and points an arrow at it. It fills an overlay.
Item {
    id: root

    property string landmark
    // Summed by hand, since a binding cannot follow mapToItem().
    readonly property rect place: {
        const target = Theme.landmark
        let x = 0
        let y = 0
        for (let item = target; item; item = item.parent) {
            x += item.x
            y += item.y
        }
        return target ? Qt.rect(x, y, target.width, target.height) : Qt.rect(0, 0, 0, 0)
    }
    readonly property bool fromBelow: Theme.landmark && Theme.landmark.fromBelow !== undefined
                                      ? Theme.landmark.fromBelow
                                      : place.y < height / 2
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
        readonly property real distance: 6 + 12 * Math.sin(root.bob)

        anchors.horizontalCenter: ring.horizontalCenter
        y: root.fromBelow ? ring.y + ring.height + distance : ring.y - height - distance
        width: 56
        height: 56
        radius: 28
        color: Theme.gold

        Icon { anchors.centerIn: parent; name: root.fromBelow ? "arrow_upward" : "arrow_downward"; size: 40; color: Theme.ink }
    }
}
