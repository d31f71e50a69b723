import QtQuick
import Tunecrest.Bridge

// A short status in a pill.
Rectangle {
    id: root

    property Widget widget
    property string text: widget ? widget.text : ""
    property string icon
    property color tone: Theme.colorOf(widget, Theme.info)
    // Where a text too long for the pill loses its letters; the middle keeps a year or a count at its end.
    property int elide: Text.ElideRight

    visible: (!widget || widget.shown) && text !== ""
    implicitWidth: row.implicitWidth + 28
    implicitHeight: Math.max(36, row.implicitHeight + Theme.tight)
    radius: 18
    color: Theme.faded(tone, 0.16)

    Line {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 6

        Icon { visible: root.icon !== ""; name: root.icon; size: 20; color: root.tone }
        Caption {
            text: root.text
            tone: root.tone
            size: Theme.small
            bold: true
            single: true
            centered: true
            elide: root.elide
        }
    }
}
