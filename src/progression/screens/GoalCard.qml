import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var goal: ui.summary
    readonly property color tone: Theme.colorOf(goal.self, Theme.info)

    // Until the label reaches the first goal level. It must not lie under the goal's card, which fades translucent.
    Card {
        anchors.fill: parent
        visible: !ui.ZadanieButton2.shown

        Line {
            Badge { icon: "flag"; tone: Theme.quiet; size: 56 }
            Caption { text: "Goals and their rewards come from level 2."; tone: Theme.quiet }
        }
    }
    Card {
        anchors.fill: parent
        widget: ui.ZadanieButton2
        handler: ui.ButtonClick
        glow: Theme.faded(root.tone, 0.12)

        Line {
            Badge { icon: "flag"; tone: root.tone; size: 56 }
            Caption { widget: root.goal.NoGoals; text: "A new goal comes at the end of the round."; tone: Theme.quiet }
            Stack {
                visible: !root.goal.NoGoals.shown
                spacing: 6

                Caption { widget: root.goal.CelText; bold: true; single: true }
                Bar { widget: root.goal.progress; tone: root.tone }
                Line {
                    Caption { widget: root.goal.CurrentText; quiet: true; single: true }
                    Caption {
                        text: root.goal.Expires.text || "YOUR REWARD IS WAITING"
                        quiet: true
                        tone: root.tone
                        Layout.fillWidth: false
                    }
                }
            }
            Icon { name: "chevron_right"; color: Theme.quiet }
        }
    }
}
