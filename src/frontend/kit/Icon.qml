import QtQuick
import Tunecrest.Bridge

// A Material icon by name.
Item {
    id: root

    property Widget widget
    property alias name: glyph.text
    property int size: 28
    property color color: Theme.colorOf(widget, Theme.text)

    visible: !widget || widget.shown
    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        readonly property bool isIcon: true

        anchors.centerIn: parent
        color: root.color
        font.family: Theme.iconFont
        font.pixelSize: root.size
        textFormat: Text.PlainText
    }
}
