import QtQuick
import QtQuick.Layouts

// A value to drag. With a `step` it gets minus and plus buttons, which set it finely and repeat while held.
Line {
    id: root

    property real step: 0
    property color tone: Theme.highlight

    component Nudge: IconButton {
        id: nudge

        required property int direction

        icon: direction < 0 ? "remove" : "add"
        objectName: direction < 0 ? "less" : "more"
        repeats: true

        Timer {
            running: nudge.containsPress
            repeat: true
            onRunningChanged: interval = 400
            onTriggered: {
                interval = 50
                nudge.activate()
            }
        }
    }

    // To the next multiple of the step, so that a dragged value becomes a round one.
    function nudge(direction: int) {
        const steps = widget.value / step
        widget.dragTo(((direction > 0 ? Math.floor(steps) : Math.ceil(steps)) + direction) * step)
    }

    spacing: Theme.tight

    Nudge { direction: -1; visible: root.step > 0; available: track.available; onActivated: root.nudge(-1) }

    Tappable {
        id: track

        readonly property real inset: 20
        readonly property real length: width - 2 * inset

        function pointFor(value: real): point {
            const span = widget.maximum - widget.minimum
            return Qt.point(inset + (span > 0 ? length * (value - widget.minimum) / span : 0), height / 2)
        }

        function follow(mouse) {
            if (available)
                widget.dragTo(widget.minimum + (mouse.x - inset) / length * (widget.maximum - widget.minimum))
        }

        implicitWidth: 240
        implicitHeight: Theme.touch
        widget: root.widget
        controlKind: "slider"
        repeats: true
        preventStealing: true
        opacity: available ? 1 : 0.5
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)
        Layout.fillWidth: true

        Bar { id: bar; x: track.inset; width: track.length; anchors.verticalCenter: parent.verticalCenter; widget: root.widget; tone: root.tone }
        Rectangle {
            x: track.inset + track.length * bar.fraction - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: track.pressed ? 40 : 34
            height: width
            radius: width / 2
            color: Theme.paper
            border.color: root.tone
            border.width: 5
        }
    }

    Nudge { direction: 1; visible: root.step > 0; available: track.available; onActivated: root.nudge(1) }
}
