import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Shows a DepartmentCard group.
Card {
    id: root

    required property var department
    property real size: 84

    widget: department.self
    glow: Theme.faded(department.HeadPanel.color, 0.3)
    spacing: 4
    verticalPadding: Theme.tight

    Spacer {}
    Picture { widget: root.department.Avatar; size: root.size; Layout.alignment: Qt.AlignHCenter }
    Heading { widget: root.department.Name; size: Theme.lead; centered: true }
    Stars { widget: root.department.Star; size: 22; Layout.alignment: Qt.AlignHCenter }
    Caption { widget: root.department.Followers; size: Theme.small; centered: true; single: true }
    Spacer {}
}
