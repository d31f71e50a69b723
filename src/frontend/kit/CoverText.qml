import QtQuick
import Tunecrest.Bridge

// Lettering on cover art, in the font and colour that the game chose. Give it a box; it shrinks to fit.
Text {
    id: root

    property Widget widget
    property real size: 32
    property string letteredFont: ""

    // Fitting tries many sizes of a font, so the words and their font are set together: the font first, while the
    // words are cleared, and then the words, to fit them once and not once for each.
    function letter() {
        const words = widget ? widget.text : ""
        const chosen = (widget ? widget.font : "") + "\n" + size
        if (chosen !== letteredFont) {
            text = ""
            font = FontBook.display(widget ? widget.font : "", size)
            letteredFont = chosen
        }
        text = words
    }

    visible: !widget || widget.shown
    textFormat: Text.PlainText
    color: widget && widget.hasColor ? widget.color : Theme.paper
    fontSizeMode: Text.Fit
    minimumPixelSize: 4
    wrapMode: Text.WordWrap
    style: Text.Raised
    styleColor: Theme.faded(Theme.textOn(color), 0.45)

    onWidgetChanged: letter()
    onSizeChanged: letter()
    Component.onCompleted: letter()

    Connections {
        target: root.widget

        function onChanged() {
            root.letter()
        }
    }
}
