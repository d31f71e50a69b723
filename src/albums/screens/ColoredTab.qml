import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A tab that takes the game's colour while it is chosen, and the theme's otherwise.
Tab {
    color: selected ? Theme.toned(widget.color) : restColor
    iconColor: selected ? textColor : Theme.quiet
    Layout.fillWidth: true
}
