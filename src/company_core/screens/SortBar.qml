import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A row of sort buttons. The handler gets the position of the one pressed.
// A button given a width in `widths` keeps it, so that it can head a column of that width. Over rows that do not show
// a figure for each key the bar is `compact`: its buttons keep their own width and head nothing.
Line {
    id: root

    property var captions
    property var widths: []
    property Widget handler
    property bool compact: false

    spacing: Theme.tight

    Icon { name: "sort"; color: Theme.quiet }
    Repeater {
        model: root.captions

        Tab {
            required property int index
            required property string modelData

            text: modelData
            handler: root.handler
            argument: index
            Layout.fillWidth: !root.compact && !(root.widths[index] > 0)
            Layout.preferredWidth: root.widths[index] > 0 ? root.widths[index] : -1
        }
    }
    Spacer { visible: root.compact }
}
