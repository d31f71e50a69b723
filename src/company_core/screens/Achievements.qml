import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "OSIĄGNIĘCIA"
    icon: "emoji_events"
    tone: Theme.gold
    closeHandler: ui.exit
    full: true

    GridLayout {
        flow: GridLayout.TopToBottom
        rows: 6
        rowSpacing: Theme.tight
        columnSpacing: Theme.tight

        Repeater {
            model: ui.slots.length

            Card {
                id: slot

                required property int index
                readonly property bool won: ui.slots[index].finish.shown

                sunken: true
                glow: won ? Theme.faded(Theme.gold, 0.25) : Theme.none
                verticalPadding: 4
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
                Layout.fillHeight: true

                Line {
                    Badge { icon: slot.won ? "emoji_events" : "lock"; tone: slot.won ? Theme.gold : Theme.quiet; size: 52 }
                    Caption {
                        // The year in its brackets stays on one line.
                        text: ui.slots[slot.index].name.text.replace(/\( (\d+) \)/, "(\u00a0$1\u00a0)")
                        size: Theme.small
                        bold: slot.won
                        quiet: !slot.won
                    }
                }
            }
        }
    }
}
