import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var tones: [Theme.violet, Theme.orange, Theme.gold]

    Stack {
        anchors.fill: parent
        anchors.margins: Theme.wide
        spacing: 12

        CeoPortrait { sheet: ui.sheet; size: 150 }
        Repeater {
            model: ui.sheet.skills.length

            Card {
                id: card

                required property int index
                readonly property var skill: ui.sheet.skills[index]

                sunken: true
                verticalPadding: Theme.tight
                glow: Theme.faded(root.tones[index], 0.18)

                Line {
                    Dial { widget: card.skill.dial; size: 64; tone: root.tones[card.index] }
                    Heading { widget: card.skill.text; size: Theme.lead }
                }
            }
        }
        ActionButton {
            text: "MANAGE YOUR CHARACTER"
            icon: "school"
            primary: true
            handler: ui.personalup
            Layout.fillWidth: true

            Landmark { name: "manage character" }
        }
    }
}
