import QtQuick

// An animated text widget: it appears character by character when played.
Caption {
    id: root

    property real progress: 1

    verticalAlignment: Text.AlignTop
    color: typing.running ? Theme.none : tone

    NumberAnimation { id: typing; target: root; property: "progress"; from: 0; to: 1; duration: 12 * root.text.length }
    Connections {
        target: root.widget

        function onRestarted() { if (Theme.animated) typing.restart() }
        function onChanged() { if (!root.widget.on) typing.stop() }
    }

    // The whole text keeps its room meanwhile.
    Text {
        anchors.fill: parent
        visible: typing.running
        text: root.text.slice(0, root.progress * root.text.length)
        textFormat: Text.PlainText
        color: root.tone
        font: root.font
        wrapMode: root.wrapMode
        horizontalAlignment: root.horizontalAlignment
    }
}
