import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A row of sort buttons. The handler gets the position of the one pressed.
Line {
    id: root

    property var captions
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
            Layout.fillWidth: true
        }
    }
}
