import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// Plain text. It wraps; `single` shrinks it to the width instead, and `fit` into a box whose height is given.
Text {
    property Widget widget
    property int size: quiet ? Theme.small : Theme.body
    property color tone: quiet ? Theme.quiet : Theme.text
    property bool quiet: false
    property bool bold: false
    property bool centered: false
    property bool single: false
    property bool fit: false
    // Rows and columns ask for a text's natural width. Asked here, before the text is first laid out, that first layout
    // measures it too, rather than a second one that the first question would start. A text that is not set to the
    // left is still laid out again once it has its width, which places it on the same pixels as ever.
    readonly property real naturalWidth: centered || horizontalAlignment !== Text.AlignLeft ? 0 : implicitWidth

    visible: !widget || widget.shown
    text: widget ? widget.text : ""
    textFormat: widget && widget.markup ? Text.StyledText : Text.PlainText
    color: widget && widget.hasColor ? Theme.legible(widget.color) : tone
    font.family: Theme.textFont
    // A cap that the game sets is in pixels of the screen, so it is turned into units: on a small screen the canvas
    // is scaled down already, and the cap alone must not shrink the text further.
    font.pixelSize: widget && widget.maxTextSize > 0
                    ? Math.max(Theme.small, Math.min(size, Math.round(widget.maxTextSize / Theme.pixelRatio)))
                    : size
    font.bold: bold
    minimumPixelSize: Theme.small
    fontSizeMode: fit ? Text.Fit : single ? Text.HorizontalFit : Text.FixedSize
    wrapMode: single ? Text.NoWrap : Text.Wrap
    elide: single || fit ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: true
}
