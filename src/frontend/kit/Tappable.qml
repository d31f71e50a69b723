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
    // Whether taps in quick succession each count, as on arrows that step through a list. Any other control ignores a
    // second tap for a moment after it has acted, so that a thumb's double tap acts once.
    property bool repeats: false
    // Counts the times it has acted, so that the window can tell a tap that acted from one that did not.
    property int acts: 0

    signal activated

    function activate() {
        if (!available)
            return
        if (handler)
            handler.invoke(argument)
        activated()
        ++acts
    }

    visible: !widget || widget.shown
    cursorShape: available ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: activate()
}
