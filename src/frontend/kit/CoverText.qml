import QtQuick
import Tunecrest.Bridge

// Lettering on cover art, in the font and colour that the game chose. Give it a box; it shrinks to fit.
Text {
    property Widget widget
    property real size: 32

    visible: !widget || widget.shown
    text: widget ? widget.text : ""
    textFormat: Text.PlainText
    color: widget && widget.hasColor ? widget.color : Theme.paper
    font: FontBook.display(widget ? widget.font : "", size)
    fontSizeMode: Text.Fit
    minimumPixelSize: 4
    wrapMode: Text.WordWrap
    style: Text.Raised
    styleColor: Theme.faded(Theme.textOn(color), 0.45)
}
