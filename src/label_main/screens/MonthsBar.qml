import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The progress of work that takes a fixed number of months.
Line {
    id: root

    property alias tone: bar.tone

    Bar { id: bar; widget: root.widget; tone: Theme.highlight }
    Caption {
        text: root.widget.value + " / " + root.widget.maximum
        quiet: true
        wrapMode: Text.NoWrap
        Layout.fillWidth: false
    }
}
