import QtQuick
import Tunecrest.Bridge

// Shows where a flickable area stands, and moves it for a scrollbar widget.
Rectangle {
    id: root

    required property Flickable area
    property Widget widget

    parent: area
    visible: area.visibleArea.heightRatio < 1
    x: area.width - width
    y: Math.min(area.visibleArea.yPosition * area.height, area.height - height)
    width: 4
    height: Math.max(Theme.wide, area.visibleArea.heightRatio * area.height)
    radius: 2
    color: Theme.faded(Theme.quiet, 0.5)

    Connections {
        target: root.widget

        function onRestarted() {
            const reach = Math.max(0, root.area.contentHeight - root.area.height)
            root.area.contentY = root.area.originY + (1 - root.widget.value) * reach
        }
    }
}
