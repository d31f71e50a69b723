import QtQuick
import Tunecrest.Bridge

// Falling confetti, or with `sparks` soft lights that rise. It takes no input.
Item {
    id: root

    property Widget widget
    property bool sparks: false
    property color tone: Theme.violet
    property int count: sparks ? 26 : 56
    readonly property bool tinted: widget !== null && widget.hasColor
    readonly property bool running: visible && Theme.animated
    // Of the clock below, from when they last began to run.
    property real startedAt: 0
    readonly property real time: running ? ((clock() - startedAt) / (sparks ? 90 : 22)) % 1 : 0

    // Sparks drift slowly enough for the slow clock; confetti falls and turns with every frame.
    function clock(): real {
        return sparks ? Theme.slowClock : Theme.clock
    }
    // The same scatter every time, without a table.
    function scatter(index: int, salt: int): real {
        return Math.abs(Math.sin(index * 127.1 + salt * 311.7) * 43758.5453) % 1
    }

    visible: (!widget || widget.shown) && opacity > 0
    opacity: !widget || widget.on ? 1 : 0

    Behavior on opacity { enabled: Theme.animated; NumberAnimation { duration: 700 } }
    onRunningChanged: startedAt = clock()
    Component.onCompleted: startedAt = clock()

    Repeater {
        model: root.visible ? root.count : 0

        Rectangle {
            required property int index
            readonly property real lane: root.scatter(index, 1)
            readonly property real head: root.scatter(index, 2)
            // Whole laps, so that nothing jumps when the time starts again.
            readonly property real lap: (head + root.time * (4 + index % 4)) % 1

            x: lane * root.width + 18 * Math.sin(lap * 9 + index)
            y: (root.sparks ? 1 - lap : lap) * root.height
            width: root.sparks ? 4 + index % 5 * 2 : 7
            height: root.sparks ? width : 13
            radius: root.sparks ? width / 2 : 2
            rotation: root.sparks ? 0 : lap * 900 + index * 40
            opacity: root.sparks ? 0.55 * Math.sin(lap * Math.PI) : Math.min(1, 1.6 * (1 - lap))
            color: root.tinted ? Theme.legible(root.widget.color) : root.sparks ? root.tone : Theme.festive[index % 5]
        }
    }
}
