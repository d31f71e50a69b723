import QtQuick

// Scales a 1280 x 720 layout evenly into the window, and stretches it along the side that has room to spare.
Rectangle {
    id: root

    required property bool company
    required property bool animated
    property bool running: false
    property real clock: 0
    property real slowClock: 0
    readonly property Item stage: stage
    readonly property Item overlays: overlays
    readonly property real zoom: Math.max(0.1, Math.min(parent.width / 1280, parent.height / 720))

    width: parent.width / zoom
    height: parent.height / zoom
    scale: zoom
    transformOrigin: Item.TopLeft
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backdropTop }
        GradientStop { position: 1; color: Theme.backdrop }
    }

    Item { id: stage; anchors.fill: parent }
    Item { id: overlays; anchors.fill: parent }
    // Where hidden overlays wait, outside the window and of its size.
    readonly property Item shelf: Item { visible: false; width: overlays.width; height: overlays.height }

    Binding { target: Theme; property: "company"; value: root.company }
    Binding { target: Theme; property: "animated"; value: root.animated }
    Binding { target: Theme; property: "running"; value: root.running }
    Binding { target: Theme; property: "clock"; value: root.clock }
    Binding { target: Theme; property: "slowClock"; value: root.slowClock }
    Binding { target: Theme; property: "pixelRatio"; value: root.zoom * root.Screen.devicePixelRatio }
    Binding { target: Theme; property: "overlayLayer"; value: overlays }
    Binding { target: Theme; property: "overlayShelf"; value: root.shelf }
}
