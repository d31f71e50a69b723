import QtQuick
import Tunecrest.Bridge

// Builds its content the first time its widget shows, and keeps it from then on, so that a screen opens without
// building the dialogs that it may never show. Give it the widget that shows its content.
Item {
    id: root

    property Widget widget
    default property Component content
    // A layout of its own to build instead of the content, given as `Qt.resolvedUrl("File.qml")`. Its file and the types
    // it uses are not even read before it first shows, which an inline content's are, with the screen.
    property url source
    // When to build it: by default once the widget shows. A group that shows all along while its dialogs are hidden
    // is better wanted when one of them shows.
    property bool wanted: widget.shown
    // Whether the content takes the size of this item, as a page does, rather than its own.
    property bool fills: false

    function build() {
        if (!wanted || loader.active)
            return
        if (content)
            loader.sourceComponent = content
        else
            loader.source = source
        loader.active = true
    }

    onWantedChanged: build()
    Component.onCompleted: build()

    Loader { id: loader; active: false; anchors.fill: root.fills ? root : undefined }
}
