import QtQuick
import QtQuick.Layouts

// A button with a caption, an icon or both. A screen has one `primary` button.
Tappable {
    id: root

    property string text: widget ? widget.text : ""
    property string icon
    property bool primary: false
    property bool selected: widget !== null && widget.on
    property bool leftAligned: false
    property color restColor: Theme.raised
    property color selectedColor: Theme.accent
    property color iconColor: textColor
    // White is the game's way to say "no colour".
    readonly property bool colored: widget !== null && widget.hasColor && !Qt.colorEqual(Theme.toned(widget.color), "white")
    property color color: colored ? Theme.toned(widget.color) : selected ? selectedColor : primary ? Theme.accent : restColor
    readonly property color textColor: available ? Theme.textOn(color) : Theme.quiet
    readonly property bool isBox: true

    implicitWidth: text === "" ? Theme.touch : Math.max(row.implicitWidth + 44, primary ? 200 : Theme.touch)
    implicitHeight: Math.max(Theme.touch, row.implicitHeight + Theme.tight)

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.available && root.pressed ? 2 : 0
        radius: Theme.controlRadius
        color: !root.available ? Theme.well : root.pressed ? Theme.mix(root.color, Theme.text, 0.2) : root.color
        border.color: Theme.border
        border.width: root.available ? 0 : 1
    }

    RowLayout {
        id: row

        x: root.leftAligned ? 22 : Math.round((root.width - width) / 2)
        width: Math.min(implicitWidth, root.width - Theme.gap)
        height: root.height
        spacing: 10
        opacity: root.available ? 1 : 0.7

        Icon { visible: root.icon !== ""; name: root.icon; size: root.text === "" ? 32 : 26; color: root.iconColor }
        Caption {
            visible: root.text !== ""
            text: root.text
            color: root.textColor
            bold: true
            single: true
            horizontalAlignment: root.leftAligned ? Text.AlignLeft : Text.AlignHCenter
        }
    }
}
