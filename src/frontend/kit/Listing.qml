import QtQuick

// Lists its item in the Theme's list of that name while the item shows, last of all. It is no item itself, so that it
// can sit in a row or column without taking a place there.
QtObject {
    id: root

    property Item item
    required property string list
    property Item listed: null
    readonly property bool showing: item !== null && item.visible

    signal listingChanged()

    function follow() {
        const others = Theme[list].filter(other => other !== listed)
        listed = showing ? item : null
        Theme[list] = listed ? others.concat([listed]) : others
        listingChanged()
    }

    onShowingChanged: follow()
    onItemChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: {
        Theme[list] = Theme[list].filter(other => other !== listed)
        listingChanged()
    }
}
