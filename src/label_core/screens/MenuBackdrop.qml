import QtQuick
import Tunecrest.Kit

// A tilted wall of albums, and in front of it a record sliding out of its sleeve.
Item {
    id: root

    clip: true

    Grid {
        x: root.width * 0.76 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        columns: 6
        spacing: Theme.gap
        rotation: -12
        opacity: 0.6

        Repeater {
            model: [
                3, 16, 22, 29, 2, 46, 7, 26, 48, 13, 20, 31, 42, 35, 59, 18, 81, 54,
                55, 74, 65, 85, 91, 98, 94, 104, 107, 109, 117, 120, 124, 135, 137, 143, 146, 158
            ]

            Cover {
                required property int modelData

                source: "covers/background/" + modelData
                size: 184
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.backdropTop }
            GradientStop { position: 0.42; color: Theme.backdropTop }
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
