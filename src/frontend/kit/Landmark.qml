import QtQuick

// Marks its parent as something that a Pointer can point at.
Item {
    id: root

    property string name
    // The side that a Pointer's arrow comes from: "above", "below", "left" or "right". Unset, above or below,
    // towards the middle of the screen.
    property string side: ""

    anchors.fill: parent

    Binding { target: Theme; property: "landmark"; value: root; when: root.visible && root.name !== "" && Theme.wantedLandmark === root.name }
}
