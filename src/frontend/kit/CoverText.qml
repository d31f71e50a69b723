import QtQuick
import Tunecrest.Bridge

// Lettering on cover art, in the font and colour that the game chose. Give it a box; it shrinks to fit.
Text {
    id: root

    property Widget widget
    property real size: 32

    visible: !widget || widget.shown
    text: widget ? widget.text : ""
    textFormat: Text.PlainText
    // The size that fits is found once for the words and the box, so Text lays them out at that size only.
    font: FontBook.fitted(widget ? widget.font : "", size, text, width, height)
    color: widget && widget.hasColor ? widget.color : Theme.paper
    wrapMode: Text.WordWrap
    style: Text.Raised
    styleColor: Theme.faded(Theme.textOn(color), 0.45)
}
