import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    id: root

    readonly property var landmarks: ["location_city", "castle", "temple_buddhist", "landscape", "surfing"]
    readonly property var tones: [Theme.gold, Theme.money, Theme.info, Theme.orange, Theme.violet]

    title: "WORLDWIDE"
    icon: "public"
    tone: Theme.info
    closeHandler: ui.worldwide_off
    preferredWidth: 1200

    Stack {
        spacing: Theme.tight

        Repeater {
            model: ui.rows.length

            Card {
                id: branch

                required property int index
                readonly property var row: ui.rows[index]

                widget: row.self
                sunken: true
                glow: Theme.faded(root.tones[index], 0.2)
                verticalPadding: 12

                Line {
                    Badge { icon: root.landmarks[branch.index]; tone: root.tones[branch.index] }
                    Lines { widget: branch.row.name }
                    Stack {
                        spacing: 2
                        Layout.fillWidth: false

                        Heading { widget: branch.row.city; size: Theme.lead; tone: root.tones[branch.index] }
                        Stars { widget: branch.row.star }
                    }
                    ActionButton {
                        widget: branch.row.improve
                        icon: selected ? "hourglass_top" : "arrow_circle_up"
                        selectedColor: Theme.selection
                        handler: ui.ImproveAction
                        argument: branch.index
                        Layout.preferredWidth: 270
                    }
                }
            }
        }
    }
    // As tall as its caption, which may wrap, so that the dialog grows with it.
    Line {
        Caption { text: "Every new star brings a new city, reputation and better tours."; quiet: true }
        Later {
            shown: ui.showTextObj3.shown

            sourceComponent: Chip { widget: ui.showTextObj3; icon: "info"; tone: Theme.gold }
        }
    }
}
