import QtQuick
import Tunecrest.Kit

// Draws a `company::Question`, given as `box`.
Dialog {
    id: root

    required property var box
    readonly property bool asks: box.answers.shown

    widget: box.self
    titleWidget: box.header
    icon: asks ? "help_outline" : "info"
    closeHandler: box.no
    preferredWidth: 720

    Caption { widget: root.box.message; size: Theme.lead }

    actions: [
        ActionButton { text: root.asks ? "NIE" : "OK"; primary: !root.asks; handler: root.box.no; implicitWidth: 160 },
        ActionButton { visible: root.asks; text: "TAK"; primary: true; handler: root.box.yes }
    ]
}
