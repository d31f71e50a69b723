import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The eight concerts of a tour, in two columns.
GridLayout {
    id: root

    required property var concerts

    flow: GridLayout.TopToBottom
    rows: 4
    columnSpacing: Theme.tight
    rowSpacing: Theme.tight

    Repeater {
        model: root.concerts.length

        Card {
            id: card

            required property int index
            readonly property Widget line: root.concerts[index]

            sunken: true
            verticalPadding: 2
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 1

            Line {
                Layout.fillHeight: true

                Figure { text: card.index + 1; tone: Theme.quiet; Layout.fillWidth: false; Layout.preferredWidth: 28 }
                Caption { widget: card.line; bold: true; fit: true; Layout.fillHeight: true }
                Icon { name: "confirmation_number"; color: Theme.faded(Theme.colorOf(card.line, Theme.text), 0.5) }
            }
        }
    }
}
