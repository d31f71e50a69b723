import QtQuick
import Tunecrest.Bridge

// An invisible area that shows, hides and fades with a panel.
Item {
    property Widget widget

    visible: !widget || widget.shown
    opacity: widget ? widget.alpha : 1
    enabled: !widget || !widget.closing
}
