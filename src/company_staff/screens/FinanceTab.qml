import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    spacing: 12

    Repeater {
        model: ui.columns.length

        Rectangle {
            id: place

            required property int index
            readonly property var column: ui.columns[index]

            radius: Theme.radius
            color: Theme.well
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Made only while the year is missing, which in a long game it is not.
            Loader {
                active: !place.column.self.shown
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.wide
                sourceComponent: EmptyNote {
                    icon: "history"
                    text: place.index === 1 ? "Tu pojawi się zeszły rok." : "Tu pojawi się rok sprzed dwóch lat."
                }
            }
            Card {
                anchors.fill: parent
                widget: place.column.self
                sunken: true
                glow: place.index === 0 ? Theme.hero : Theme.none

                Figure { widget: place.column.year_text; tone: place.index === 0 ? Theme.highlight : Theme.text }
                Repeater {
                    model: 8

                    Fact {
                        required property int index

                        widget: place.column.lines[index]
                        inline: true
                        tone: index === 6 ? Theme.money : index === 7 ? Theme.danger : Theme.text
                        Layout.fillHeight: true
                        Layout.topMargin: index === 2 || index === 6 ? Theme.gap : 0
                    }
                }
                Rectangle { implicitHeight: 2; color: Theme.border; Layout.fillWidth: true }
                Fact { widget: place.column.lines[8]; size: Theme.large; tone: value.startsWith("-") ? Theme.danger : Theme.money }
            }
        }
    }
}
