import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    titleWidget: ui.name
    icon: "emoji_events"
    tone: Theme.gold
    closeHandler: ui.exit
    preferredWidth: 1248
    preferredHeight: 688
    behind: Particles { anchors.fill: parent }

    GridLayout {
        columns: 3
        rowSpacing: 12
        columnSpacing: 12

        Repeater {
            model: ui.awards.length

            Card {
                id: slot

                required property int index
                readonly property var award: ui.awards[index]

                handler: award.click
                available: award.cover.self.shown
                sunken: true
                glow: index === 0 ? Theme.faded(Theme.gold, 0.25) : Theme.none
                padding: 12
                Layout.preferredWidth: 1
                Layout.fillHeight: true

                Line {
                    GameBox { box: slot.award.cover; size: 200 }
                    Stack {
                        spacing: Theme.tight
                        Layout.fillHeight: false

                        Icon { name: "emoji_events"; color: Theme.gold; size: 32 }
                        Caption { widget: slot.award.award_header; size: Theme.small; bold: true; tone: Theme.gold; fit: true; Layout.preferredHeight: 72 }
                        Heading { widget: slot.award.game_name; size: Theme.lead; single: false; fit: true; verticalAlignment: Text.AlignTop; Layout.preferredHeight: 76 }
                    }
                }
            }
        }
    }
    Line {
        Picture { widget: ui.logo }
        Stepper {
            backHandler: ui.next_year
            nextHandler: ui.back_year
            Layout.fillWidth: false

            Figure { widget: ui.year; centered: true; Layout.preferredWidth: 120 }
        }
        Spacer {}
        ActionButton { text: "ZAMKNIJ"; primary: true; handler: ui.exit }
    }
}
