import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// A row that may show, hide and fade with a panel. Unlike a bare layout it takes no more height than it needs.
RowLayout {
    property Widget widget

    visible: !widget || widget.shown
    opacity: widget ? widget.alpha : 1
    enabled: !widget || !widget.closing
    spacing: Theme.gap
    Layout.fillHeight: false
}
