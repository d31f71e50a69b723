import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Overlay {
    level: Theme.levelBanner
    modal: false

    Repeater {
        model: [Theme.gold, Theme.silver, Theme.ice]

        Particles {
            required property int index
            required property color modelData

            anchors.fill: parent
            anchors.leftMargin: -37 * index
            anchors.topMargin: -90 * index
            widget: ui.showers[index]
            sparks: true
            tone: modelData
            count: 90
        }
    }
}
