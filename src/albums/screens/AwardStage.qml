import QtQuick
import Tunecrest.Kit

// The ceremony's backdrop: curtains, a floor, and spotlights that sway around `centre`.
Rectangle {
    id: root

    property real centre: width / 2
    property real sway

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.mix(Theme.backdrop, Theme.hero, 0.75) }
        GradientStop { position: 1; color: Theme.backdrop }
    }

    SequentialAnimation on sway {
        running: Theme.animated && root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 5; duration: 3200; easing.type: Easing.InOutSine }
        NumberAnimation { to: -5; duration: 3200; easing.type: Easing.InOutSine }
    }

    // The folds of the curtain.
    Row {
        Repeater {
            model: Math.ceil(root.width / 64)

            Rectangle {
                width: 64
                height: root.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.faded(Theme.backdrop, 0.4) }
                    GradientStop { position: 0.5; color: Theme.faded(Theme.accent, 0.06) }
                    GradientStop { position: 1; color: Theme.faded(Theme.backdrop, 0.4) }
                }
            }
        }
    }

    // Each beam is a fan of faint strips, which gives it a soft edge.
    Repeater {
        model: 18

        Rectangle {
            required property int index
            readonly property int side: index < 9 ? -1 : 1

            x: root.centre + side * 270 - width / 2
            y: -60
            width: 54
            height: root.height * 1.1
            transformOrigin: Item.Top
            rotation: side * (31 + root.sway) + (index % 9 - 4) * 2.4
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faded(Theme.gold, 0.09) }
                GradientStop { position: 1; color: Theme.faded(Theme.gold, 0) }
            }
        }
    }
}
