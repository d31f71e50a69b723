import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The label's record inside the level dials.
Item {
    property alias dials: ring.widget
    property alias dialsShown: ring.visible
    property alias logo: record.widget

    implicitWidth: ring.size
    implicitHeight: ring.size

    DialRing { id: ring }
    LogoRecord { id: record; anchors.centerIn: parent; size: ring.size - 44 }
}
