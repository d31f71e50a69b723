import QtQuick
import Tunecrest.Kit

Item {
    Rectangle { anchors.fill: navigation; color: Theme.bar }
    Slot { id: navigation; widget: ui.navigation; anchors.left: parent.left; anchors.right: side.left; height: 88 }
    Rectangle { anchors.fill: side; color: Theme.card }
    Slot { id: side; widget: ui.side; anchors.right: parent.right; width: 296; height: parent.height }
    Slot {
        widget: ui.content
        anchors { left: parent.left; right: side.left; top: navigation.bottom; bottom: parent.bottom }
        anchors.margins: Theme.gap
    }
    Slot { widget: ui.managment; anchors.fill: parent }
    Slot { widget: ui.popups; anchors.fill: parent }
}
