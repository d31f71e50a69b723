import QtQuick
import Tunecrest.Kit

Stack {
    id: root

    readonly property var step: ui.concert_step

    widget: step.self
    spacing: Theme.tight

    Card {
        sunken: true
        spacing: 0
        decoration: Picture { anchors.fill: parent; widget: root.step.background; crop: true; radius: Theme.radius }

        Figure { widget: root.step.name }
        Caption { widget: root.step.organizer; bold: true; single: true }
    }
    ConcertGrid { concerts: root.step.Concert }
}
