import QtQuick
import Tunecrest.Bridge

// Builds its content the first time its widget shows, and keeps it from then on, so that a screen opens without
// building the dialogs that it may never show. Give it the widget that shows its content.
Item {
    id: root

    property Widget widget
    default property Component content
    readonly property bool wanted: widget.shown

    function build() {
        if (wanted)
            loader.active = true
    }

    onWantedChanged: build()
    Component.onCompleted: build()

    Loader { id: loader; active: false; sourceComponent: root.content }
}
