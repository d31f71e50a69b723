import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// "Caption : value" lines, one under the other on a card.
Card {
    id: root

    property var lines

    sunken: true
    padding: Theme.wide
    verticalPadding: Theme.gap
    spacing: 0
    Layout.fillHeight: true

    LiveRepeater {
        model: root.lines.length

        Fact { required property int index; widget: root.lines[index]; inline: true; size: Theme.lead; Layout.fillHeight: true }
    }
}
