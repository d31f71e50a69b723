import QtQuick

// Lifts its content above the whole screen, wherever it is declared. It still shows, fades and closes with the place
// of its declaration. Declare it outside rows and columns.
Pane {
    id: root

    default property alias content: sheet.data
    property int level: Theme.levelDialog
    property bool modal: true
    property bool dims: modal
    readonly property Item sheet: sheet
    readonly property real inheritedOpacity: {
        let product = 1
        for (let item = root; item; item = item.parent)
            product *= item.opacity
        return product
    }

    function raise() {
        if (visible)
            surface.order = ++Theme.overlaysShown
    }

    onVisibleChanged: raise()
    Component.onCompleted: raise()

    readonly property Item surface: Rectangle {
        id: surface

        property int order: 0
        readonly property bool coversScreen: root.modal
        // Neither closing nor hidden: what it uncovers when it stops being so ignores taps for a moment.
        readonly property bool live: root.visible && root.enabled

        // Out of the window while hidden, so that the scene graph lets go of what it drew.
        parent: root.visible ? Theme.overlayLayer : Theme.overlayShelf
        anchors.fill: parent
        z: root.level * 1e9 + order
        visible: root.visible && (root.enabled || root.inheritedOpacity > 0)
        opacity: root.inheritedOpacity
        color: root.dims ? Theme.scrim : Theme.none

        MouseArea { anchors.fill: parent; visible: root.modal; onWheel: wheel => wheel.accepted = true }
        Item { id: sheet; anchors.fill: parent; enabled: root.enabled }
    }
}
