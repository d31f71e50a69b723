import QtQuick
import QtQuick.Layouts

// An animated text widget on one line, which runs sideways when it is too long.
Item {
    id: root

    property alias widget: line.widget
    readonly property real overhang: Math.max(0, line.implicitWidth - width)
    readonly property bool isMarquee: true
    property real progress: 0

    clip: true
    implicitHeight: line.implicitHeight
    Layout.fillWidth: true

    Caption {
        id: line

        x: -root.progress * root.overhang
        anchors.verticalCenter: parent.verticalCenter
        quiet: true
        wrapMode: Text.NoWrap
        onTextChanged: if (run.running) run.restart()
    }

    SequentialAnimation {
        id: run

        running: Theme.animated && root.visible && root.overhang > 0 && root.widget !== null && root.widget.on
        loops: Animation.Infinite

        PropertyAction { target: root; property: "progress"; value: 0 }
        PauseAnimation { duration: 2000 }
        NumberAnimation { target: root; property: "progress"; to: 1; duration: 14 * root.overhang }
        PauseAnimation { duration: 2000 }
    }
}
