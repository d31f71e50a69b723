import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// Shows a slider's progress; it cannot be dragged.
Rectangle {
    id: root

    property Widget widget
    property real fraction: widget ? widget.fraction : 0
    property color tone: Theme.company ? Theme.highlight : Theme.info

    visible: !widget || widget.shown
    implicitWidth: 160
    implicitHeight: 12
    radius: height / 2
    color: Theme.border
    Layout.fillWidth: true

    Rectangle {
        visible: root.fraction > 0
        width: Math.max(height, root.width * root.fraction)
        height: root.height
        radius: root.radius
        color: Theme.colorOf(root.widget, root.tone)
    }
}
