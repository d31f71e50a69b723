import QtQuick

// Builds its content the first time that `shown` holds, and keeps it from then on, so that what a screen may show
// costs nothing until it does. Unlike Deferred it lies in a row or column as its content would: at the content's size
// while shown, and taking no room while hidden. Layout settings go on the Later, not on its content.
Loader {
    property bool shown

    function build() {
        if (shown)
            active = true
    }

    active: false
    visible: shown && active

    onShownChanged: build()
    Component.onCompleted: build()
}
