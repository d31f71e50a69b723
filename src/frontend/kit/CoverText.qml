import QtQuick
import Tunecrest.Bridge

// Lettering on cover art, in the font and colour that the game chose. Give it a box; it shrinks to fit. Where that
// colour would not read on the picture under the words, a lighter or darker shade of it is drawn, or a plate backs it.
Text {
    id: root

    property Widget widget
    property real size: 32
    readonly property color ink: widget && widget.hasColor ? widget.color : Theme.paper
    // Where the words lie in the box.
    readonly property rect words: Qt.rect(0, verticalAlignment === Text.AlignBottom ? height - wordsHeight
                                             : verticalAlignment === Text.AlignVCenter ? (height - wordsHeight) / 2 : 0,
                                          Math.min(width, contentWidth), wordsHeight)
    readonly property real wordsHeight: Math.min(height, contentHeight)
    readonly property var lettering: choice.lettering

    visible: !widget || widget.shown
    // The words, their size and their colour are chosen once the box is placed, so Text lays them out at that size only.
    text: choice.text
    textFormat: Text.PlainText
    font: choice.font
    color: lettering ? lettering.ink : ink
    wrapMode: Text.WordWrap
    // Qt draws the glyphs of a styled text as masks of one channel, which damages memory where a glyph is in colour,
    // as an emoji typed into a name. Such words are drawn plain, over a copy of themselves in the raised edge's colour.
    readonly property bool inColour: choice.inColour
    style: inColour ? Text.Normal : Text.Raised
    styleColor: Theme.faded(Theme.textOn(color), 0.45)

    LetteringChoice {
        id: choice

        fontPath: root.widget ? root.widget.font : ""
        largest: root.size
        words: root.widget ? root.widget.text : ""
        ink: root.ink
    }
    Rectangle {
        z: -1
        visible: root.lettering !== null && root.lettering.backing.a > 0
        x: root.words.x - margin
        y: root.words.y - margin
        width: root.words.width + 2 * margin
        height: root.words.height + 2 * margin
        radius: margin
        color: root.lettering ? root.lettering.backing : "transparent"

        readonly property real margin: Math.max(2, Math.round(root.font.pixelSize / 6))
    }
    Loader {
        z: -1
        y: 1
        active: root.inColour
        sourceComponent: Text {
            width: root.width
            height: root.height
            text: root.text
            textFormat: root.textFormat
            font: root.font
            color: root.styleColor
            wrapMode: root.wrapMode
            horizontalAlignment: root.horizontalAlignment
            verticalAlignment: root.verticalAlignment
        }
    }
}
