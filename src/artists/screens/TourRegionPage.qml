import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    id: root

    readonly property var step: ui.region_step

    widget: step.self
    spacing: Theme.wide

    Stack {
        spacing: Theme.tight
        Layout.fillWidth: false
        Layout.fillHeight: false

        AlbumCover { cover: root.step.cover; size: 320 }
        Stars { widget: root.step.star; size: 30; Layout.alignment: Qt.AlignHCenter }
        Caption { widget: root.step.release; quiet: true; centered: true }
        Caption { widget: root.step.videos; quiet: true; centered: true }
    }
    Stack {
        spacing: Theme.tight

        Line {
            spacing: Theme.tight

            Card {
                sunken: true
                glow: Theme.hero

                Stepper {
                    backHandler: ui.back_track
                    nextHandler: ui.next_track

                    Figure { widget: root.step.continent; centered: true }
                    Stars { widget: root.step.branch; Layout.alignment: Qt.AlignHCenter }
                    Caption { text: "YOUR BRANCH"; quiet: true; centered: true }
                }
            }
            Card {
                sunken: true
                Layout.fillWidth: false
                Layout.fillHeight: true
                Layout.preferredWidth: 220

                Stat { widget: root.step.budget; caption: "BUDGET"; icon: "attach_money"; tone: Theme.money }
            }
        }
        Caption { text: "LIVE POTENTIAL"; quiet: true }
        Repeater {
            model: root.step.potentials.length

            Card {
                id: row

                required property int index
                readonly property var potential: root.step.potentials[index]

                selected: potential.mark.shown
                border.width: 0
                verticalPadding: 0
                Layout.fillHeight: true

                Line {
                    Layout.fillHeight: true

                    Icon { name: "public"; color: row.selected ? Theme.highlight : Theme.quiet }
                    Heading { widget: row.potential.name; size: Theme.lead }
                    Stars { widget: row.potential.star }
                }
            }
        }
    }
}
