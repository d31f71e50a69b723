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

        // The portrait takes the room that a tall screen leaves above the skills.
        CeoPortrait {
            id: portrait

            sheet: ui.sheet
            size: Math.max(150, Math.min(260, portrait.height - 140))
        }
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

            Landmark { name: "manage character"; side: "right" }
        }
    }
}
