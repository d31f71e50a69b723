import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Shows a SpecialistFace: the title on its coloured band, the portrait and the name.
Stack {
    id: root

    required property var face
    property alias size: portrait.size

    spacing: Theme.tight

    Rectangle {
        radius: Theme.controlRadius
        color: root.face.HeadPanel.color
        border.color: Theme.border
        implicitHeight: 56
        Layout.fillWidth: true

        // The game's colours are bright; a shade keeps the white title legible on all of them.
        Rectangle { anchors.fill: parent; radius: parent.radius; color: Theme.faded(Theme.ink, 0.15) }
        Caption { anchors.fill: parent; widget: root.face.HeadPanelText; size: Theme.small; bold: true; centered: true }
    }
    Picture { id: portrait; widget: root.face.Avatar; size: 120; Layout.alignment: Qt.AlignHCenter }
    Heading { widget: root.face.EmployerName; size: Theme.body; centered: true; Layout.preferredWidth: 1 }
}
