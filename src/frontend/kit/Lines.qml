import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// A text of a few lines, each set on a line of its own that shrinks to the width and at worst loses its end, so that a
// long first line, as a typed name, never pushes the next one out of sight.
Stack {
    id: root

    property bool heading: false

    spacing: 2

    Repeater {
        model: root.widget ? root.widget.text.split("\n") : []

        Caption {
            required property string modelData

            text: modelData.trim()
            bold: true
            single: true
            size: root.heading ? Theme.title : Theme.body
            font.family: root.heading ? Theme.headingFont : Theme.textFont
            topPadding: root.heading ? Math.round(size * 0.14) : 0
        }
    }
}
