import QtQuick

// Keeps the banners off its item while that shows, as off a dialog's title and close control. A text keeps them off
// only the letters that it draws. Like Subject, it is no item itself, so that it takes no place in a row or column.
QtObject {
    id: root

    property Item item
    property Item listed: null
    readonly property bool showing: item !== null && item.visible

    function follow() {
        const others = Theme.keptClear.filter(other => other !== listed)
        listed = showing ? item : null
        Theme.keptClear = listed ? others.concat([listed]) : others
        Theme.restackBanners()
    }

    onShowingChanged: follow()
    onItemChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: {
        Theme.keptClear = Theme.keptClear.filter(other => other !== listed)
        Theme.restackBanners()
    }
}
