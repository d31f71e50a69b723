import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The label's logo in the middle of a record.
Rectangle {
    id: root

    property alias widget: logo.widget
    property real size: 180

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.bar

    Repeater {
        model: 4

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: root.size * (0.92 - 0.09 * index)
            height: width
            radius: width / 2
            color: Theme.none
            border.color: Theme.border
        }
    }
    Picture { id: logo; anchors.centerIn: parent; size: Math.round(root.size * 0.54) }
}
