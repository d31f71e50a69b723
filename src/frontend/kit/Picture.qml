import QtQuick
import Tunecrest.Bridge

// A sprite, from an image widget or a fixed `source`. `size` is its height.
SpriteItem {
    property Widget widget
    property real size: 64

    visible: !widget || widget.shown
    source: widget ? widget.sprite : ""
    tint: widget ? widget.color : "white"
    fill: widget ? widget.value : 1
    pixelRatio: Theme.pixelRatio
    implicitWidth: crop ? size : Math.round(size * aspect)
    implicitHeight: size
}
