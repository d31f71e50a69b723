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
    // Sparks move all in one pass at each step, and while they run those under an opaque box are not drawn.
    readonly property SparkDrift drift: SparkDrift {
        field: root
        time: root.sparks ? root.time : 0
        hiding: root.sparks && root.running
    }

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
        model: root.visible && !root.sparks ? root.count : 0

        Rectangle {
            required property int index
            readonly property real lane: root.scatter(index, 1)
            readonly property real head: root.scatter(index, 2)
            // Whole laps, so that nothing jumps when the time starts again.
            readonly property real lap: (head + root.time * (4 + index % 4)) % 1

            x: lane * root.width + 18 * Math.sin(lap * 9 + index)
            y: lap * root.height
            width: 7
            height: 13
            radius: 2
            rotation: lap * 900 + index * 40
            opacity: Math.min(1, 1.6 * (1 - lap))
            color: root.tinted ? Theme.legible(root.widget.color) : Theme.festive[index % 5]
        }
    }
    Repeater {
        model: root.visible && root.sparks ? root.count : 0

        Rectangle {
            id: spark

            required property int index

            width: 4 + index % 5 * 2
            height: width
            radius: width / 2
            color: root.tinted ? Theme.legible(root.widget.color) : root.tone
            Component.onCompleted: root.drift.add(spark, index)
        }
    }
}
