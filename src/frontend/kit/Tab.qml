import QtQuick

// One of a set of views. `selected` follows the widget, or is bound to what the tab shows. `side` is for a column.
ActionButton {
    property bool side: false

    leftAligned: side
    restColor: Theme.mix(Theme.card, Theme.raised, 0.35)
    selectedColor: side ? Theme.selection : Theme.accent
    iconColor: !side ? textColor : selected ? Theme.gold : Theme.quiet
}
