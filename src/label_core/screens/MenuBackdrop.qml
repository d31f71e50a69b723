import QtQuick
import Tunecrest.Kit

// A tilted wall of albums, and in front of it a record sliding out of its sleeve.
Item {
    id: root

    clip: true

    readonly property int coverSize: 184
    // Where the wash over the wall stops being opaque, as a share of the width.
    readonly property real opaqueWash: 0.42

    // Whether any of a cover shows: whether it lies inside the clip and not wholly under the opaque wash.
    function uncovered(index) {
        const pitch = coverSize + wall.spacing
        const rows = Math.ceil(covers.count / wall.columns)
        const across = (index % wall.columns - (wall.columns - 1) / 2) * pitch
        const down = (Math.floor(index / wall.columns) - (rows - 1) / 2) * pitch
        const turn = wall.rotation * Math.PI / 180
        const centreX = wall.x + wall.width / 2 + across * Math.cos(turn) - down * Math.sin(turn)
        const centreY = wall.y + wall.height / 2 + across * Math.sin(turn) + down * Math.cos(turn)
        const reach = coverSize / 2 * (Math.abs(Math.cos(turn)) + Math.abs(Math.sin(turn)))
        return centreX + reach > width * opaqueWash && centreX - reach < width && centreY + reach > 0
            && centreY - reach < height
    }

    Grid {
        id: wall

        x: root.width * 0.76 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        columns: 6
        spacing: Theme.gap
        rotation: -12
        // Put up once the menu has shown, so that the menu answers sooner, and faded in.
        opacity: Theme.running ? 0.6 : 0

        Behavior on opacity { enabled: Theme.animated; NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }

        Repeater {
            id: covers

            model: [
                3, 16, 22, 29, 2, 46, 7, 26, 48, 13, 20, 31, 42, 35, 59, 18, 81, 54,
                55, 74, 65, 85, 91, 98, 94, 104, 107, 109, 117, 120, 124, 135, 137, 143, 146, 158
            ]

            // Keeps the place of a cover that nothing of would show. Such a cover is given no size, since even a
            // hidden item is painted.
            Item {
                id: place

                required property int index
                required property int modelData

                width: root.coverSize
                height: root.coverSize

                Cover {
                    source: "covers/background/" + place.modelData
                    size: Theme.running && root.uncovered(place.index) ? root.coverSize : 0
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.backdropTop }
            GradientStop { position: root.opaqueWash; color: Theme.backdropTop }
            GradientStop { position: 0.62; color: Theme.faded(Theme.backdropTop, 0.6) }
            GradientStop { position: 1; color: Theme.faded(Theme.hero, 0.2) }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.4; color: Theme.faded(Theme.backdrop, 0) }
            GradientStop { position: 1; color: Theme.faded(Theme.backdrop, 0.85) }
        }
    }
    RecordSleeve {
        x: Math.round(root.width * 0.745 - width / 2)
        anchors.verticalCenter: parent.verticalCenter
        size: 360
        source: "covers/background/52"

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.none
            border.color: Theme.faded(Theme.paper, 0.5)
            border.width: 2
        }
    }
}
