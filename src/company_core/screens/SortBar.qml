import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A row of sort buttons. The handler gets the position of the one pressed.
// A button given a width in `widths` keeps it, so that it can head a column of that width.
Line {
    id: root

    property var captions
    property var widths: []
    property Widget handler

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
            Layout.fillWidth: !(root.widths[index] > 0)
            Layout.preferredWidth: root.widths[index] > 0 ? root.widths[index] : -1
        }
    }
}
