import QtQuick
import Tunecrest.Kit

// A wizard's back or forward button, with the picture that the game gives it.
ActionButton {
    property alias picture: picture.widget

    implicitWidth: 250

    Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; x: Theme.gap; size: 32 }
}
