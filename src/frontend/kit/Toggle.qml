import QtQuick

// A switch with its caption.
Tappable {
    id: root

    property alias text: caption.text
    readonly property bool on: widget !== null && widget.on

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(Theme.touch, row.implicitHeight)
    opacity: available ? 1 : 0.55
    onActivated: widget.switchTo(!on)

    Line {
        id: row

        anchors.fill: parent

        Rectangle {
            implicitWidth: 68
            implicitHeight: 38
            radius: height / 2
            color: root.on ? Theme.money : Theme.raised

            Rectangle { x: root.on ? 34 : 4; y: 4; width: 30; height: 30; radius: 15; color: root.on ? Theme.ink : Theme.quiet }
        }
        Caption { id: caption; bold: true }
    }
}
