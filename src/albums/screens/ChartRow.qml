import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// One place of a top list, for a Repeater over ChartRows. The first three wear medals.
Card {
    id: root

    required property int index
    required property var modelData
    readonly property bool medal: index < 3
    readonly property color metal: [Theme.gold, Theme.silver, Theme.orange][index] ?? Theme.raised

    widget: modelData.self
    selected: modelData.highlight.shown
    sunken: true
    glow: medal ? Theme.faded(metal, 0.16) : Theme.none
    padding: 12
    verticalPadding: medal ? 10 : 6
    radius: Theme.controlRadius

    Line {
        Rectangle {
            implicitWidth: 52
            implicitHeight: root.medal ? 52 : 44
            radius: 26
            color: root.medal ? root.metal : Theme.none

            Heading {
                anchors.fill: parent
                widget: root.modelData.Number
                size: Theme.lead
                centered: true
                color: root.medal ? Theme.ink : Theme.colorOf(widget, Theme.quiet)
            }
        }
        Caption { widget: root.modelData.Title; bold: root.medal || root.selected }
        Icon { visible: root.selected; name: "star"; color: Theme.highlight }
        Heading { widget: root.modelData.Sold; size: root.medal ? Theme.title : Theme.lead; Layout.fillWidth: false }
    }
}
