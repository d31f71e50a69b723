import QtQuick

// Marks its parent as something that a Pointer can point at.
Item {
    id: root

    property string name

    anchors.fill: parent

    Binding { target: Theme; property: "landmark"; value: root; when: root.visible && root.name !== "" && Theme.wantedLandmark === root.name }
}
