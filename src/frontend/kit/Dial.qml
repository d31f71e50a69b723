import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// A ring with its figure inside and a caption below. A `draggable` one starts at the bottom and has a knob.
ColumnLayout {
    id: root

    property Widget widget
    property real size: 112
    property color tone: Theme.info
    property real fraction: widget ? widget.fraction : 0
    property string text: widget ? widget.text : ""
    property alias caption: caption.text
    property bool draggable: false
    readonly property real startTurn: draggable ? 0.5 : 0
    readonly property real thickness: Math.max(4, Math.round(size * 0.1))
    readonly property color color: Theme.colorOf(widget, tone)

    visible: !widget || widget.shown
    spacing: 6
    Layout.fillWidth: false
    Layout.fillHeight: false

    RingItem {
        id: ring

        function pointAt(turn: real): point {
            const angle = 2 * Math.PI * (turn + root.startTurn)
            const reach = (width - root.thickness) / 2
            return Qt.point(width / 2 + reach * Math.sin(angle), height / 2 - reach * Math.cos(angle))
        }

        implicitWidth: root.size
        implicitHeight: root.size
        pixelRatio: Theme.pixelRatio
        fraction: root.fraction
        startTurn: root.startTurn
        thickness: root.thickness
        color: root.color
        trackColor: Theme.border
        Layout.alignment: Qt.AlignHCenter

        Heading {
            anchors.centerIn: parent
            width: ring.width - 2 * root.thickness - 4
            text: root.text
            size: Math.max(Theme.small, Math.round(root.size * 0.27))
            centered: true
            tone: root.widget && root.widget.hasTextColor ? Theme.standout(root.widget.textColor) : Theme.text
        }

        Rectangle {
            readonly property point center: ring.pointAt(root.fraction)

            visible: root.draggable
            x: center.x - width / 2
            y: center.y - height / 2
            width: root.thickness + 18
            height: width
            radius: width / 2
            color: Theme.paper
            border.color: root.color
            border.width: 5
        }

        Tappable {
            function pointFor(value: real): point {
                return mapFromItem(ring, ring.pointAt((value - widget.minimum) / (widget.maximum - widget.minimum)))
            }

            function follow(mouse) {
                const turn = (Math.atan2(mouse.x - width / 2, height / 2 - mouse.y) / (2 * Math.PI) + 0.5) % 1
                if (available)
                    widget.dragTo(widget.minimum + turn * (widget.maximum - widget.minimum))
            }

            anchors.fill: parent
            anchors.margins: -Theme.gap
            visible: root.draggable
            widget: root.widget
            controlKind: "slider"
            repeats: true
            preventStealing: true
            onPressed: mouse => follow(mouse)
            onPositionChanged: mouse => follow(mouse)
        }
    }

    Caption { id: caption; visible: text !== ""; quiet: true; centered: true; single: true }
}
