import QtQuick
import Tunecrest.Bridge

// The base of all that can be tapped. `available` is the look and the rule; `enabled` is left to closing panels.
MouseArea {
    property Widget widget
    property Widget handler
    property int argument: -1
    property bool available: (!widget || widget.interactable) && (!handler || handler.interactable)
    // Back and Escape press the topmost control that closes.
    property bool closes: false
    property string controlKind: "button"

    signal activated

    function activate() {
        if (!available)
            return
        if (handler)
            handler.invoke(argument)
        activated()
    }

    visible: !widget || widget.shown
    cursorShape: available ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: activate()
}
