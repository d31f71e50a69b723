import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// A column that may show, hide and fade with a panel.
ColumnLayout {
    property Widget widget

    visible: !widget || widget.shown
    opacity: widget ? widget.alpha : 1
    enabled: !widget || !widget.closing
    spacing: Theme.gap
}
