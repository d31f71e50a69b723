import QtQuick
import Tunecrest.Bridge

// A side panel widget: it slides in from the left. A tap beside it, or a tap or swipe on its bar, closes it.
Overlay {
    id: root

    default property alias body: body.data
    property Widget closeHandler
    property real drawerWidth: 460
    readonly property real extent: widget ? widget.value : 0
    // Tells what explains the drawer's contents where they end, so that it can sit beside them.
    readonly property Binding edge: Binding {
        target: Theme
        property: "drawerEdge"
        value: Theme.placeOf(bar).x + bar.width
        when: root.visible
    }

    visible: extent > 0
    dims: false
    content: [
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: root.extent },
        MouseArea { anchors.fill: parent; onClicked: root.closeHandler.invoke(-1) },
        Rectangle {
            id: drawer

            readonly property bool isBox: true

            x: (root.extent - 1) * (width + Theme.touch)
            width: root.drawerWidth
            height: parent.height
            color: Theme.card

            MouseArea { anchors.fill: parent }
            Item { id: body; anchors.fill: parent }
        },
        IconButton {
            id: bar

            anchors.left: drawer.right
            anchors.leftMargin: Theme.tight
            anchors.verticalCenter: parent.verticalCenter
            height: 160
            icon: "chevron_left"
            handler: root.closeHandler
            closes: true
            onReleased: mouse => { if (mouse.x < 0) activate() }
        }
    ]
}
