import QtQuick

// Names the item that the tutorial's text may talk about, so that the guide's card keeps clear of it while it shows.
// It is no item itself, so that it can sit in a row or column without taking a place there.
QtObject {
    id: root

    property Item item

    readonly property Binding publish: Binding {
        target: Theme
        property: "subject"
        value: root.item
        when: root.item !== null && root.item.visible
    }
}
