import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A row of sort buttons. The handler gets the position of the one pressed, and tells which sorted last: that button is
// selected, with an arrow in its corner for the direction.
// A button given a width in `widths` keeps it, so that it can head a column of that width. Over rows that do not show
// a figure for each key the bar is `compact`: its buttons keep their own width and head nothing.
Line {
    id: root

    property var captions
    property var widths: []
    property Widget handler
    property bool compact: false
    readonly property int active: handler ? Math.abs(handler.value) - 1 : -1
    readonly property bool descending: handler !== null && handler.value < 0

    spacing: Theme.tight

    Icon { name: "sort"; color: Theme.quiet }
    Repeater {
        model: root.captions

        Tab {
            required property int index
            required property string modelData

            text: modelData
            selected: index === root.active
            handler: root.handler
            argument: index
            Layout.fillWidth: !root.compact && !(root.widths[index] > 0)
            Layout.preferredWidth: root.widths[index] > 0 ? root.widths[index] : -1

            // In the corner, clear of a caption as wide as the button.
            Icon {
                visible: parent.selected
                anchors { right: parent.right; top: parent.top; margins: 3 }
                name: root.descending ? "arrow_downward" : "arrow_upward"
                size: 18
                color: Theme.textOn(parent.color)
            }
        }
    }
    Spacer { visible: root.compact }
}
