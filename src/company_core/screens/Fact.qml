import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A text of the form "caption:  value" with its value set off: under the caption, or with `inline` to its right.
GridLayout {
    id: root

    property Widget widget
    property bool inline: false
    property int size: inline ? Theme.body : Theme.title
    property color tone: Theme.text
    readonly property string wholeText: widget ? widget.text : ""
    readonly property int colon: wholeText.indexOf(":")
    readonly property string value: wholeText.slice(colon + 1).trim()

    visible: (!widget || widget.shown) && wholeText !== ""
    columns: inline ? 2 : 1
    rowSpacing: 0
    columnSpacing: Theme.tight
    Layout.fillHeight: false

    Caption { text: root.wholeText.slice(0, Math.max(0, root.colon)).trim(); quiet: true; single: true }
    Heading {
        text: root.value
        size: root.size
        tone: root.tone
        horizontalAlignment: root.inline ? Text.AlignRight : Text.AlignLeft
    }
}
