import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// A rounded box around a column of content. With a handler, all of it can be tapped.
Rectangle {
    id: root

    default property alias content: column.data
    property alias decoration: decoration.data
    property alias spacing: column.spacing
    property alias handler: touch.handler
    property alias argument: touch.argument
    property alias available: touch.available
    property Widget widget
    property real padding: Theme.gap
    property real verticalPadding: padding
    property bool selected: widget !== null && widget.on
    // For a card that lies on another card or in a dialog.
    property bool sunken: false
    // Washes the card's left side with a colour.
    property color glow: Theme.none
    readonly property bool isBox: true
    readonly property Gradient wash: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.tint(root.color, root.glow) }
        GradientStop { position: 0.9; color: root.color }
    }

    visible: !widget || widget.shown
    opacity: widget ? widget.alpha : 1
    enabled: !widget || !widget.closing
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: Math.max(column.implicitHeight + 2 * verticalPadding, handler ? Theme.touch : 0)
    radius: Theme.radius
    color: touch.pressed && available ? Theme.raised : selected ? Theme.selection : sunken ? Theme.well : Theme.card
    gradient: glow.a > 0 ? wash : null
    border.color: selected ? Theme.highlight : Theme.border
    border.width: selected ? 2 : 1
    Layout.fillWidth: true

    Item { id: decoration; anchors.fill: parent }
    Tappable { id: touch; anchors.fill: parent; widget: root.widget; visible: handler !== null; controlKind: "card" }
    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: root.padding
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        spacing: Theme.tight
    }
}
