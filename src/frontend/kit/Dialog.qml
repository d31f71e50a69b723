import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// The modal frame of every pop-up: title and close control on top, a column of content, actions bottom right.
Overlay {
    id: root

    default property alias body: body.data
    property alias actions: actions.data
    property alias behind: behind.data
    property alias above: above.data
    property alias title: title.text
    property alias titleWidget: title.widget
    property string icon
    property color tone: Theme.highlight
    property Widget closeHandler
    property Widget closeWidget
    property real preferredWidth: 760
    property real preferredHeight: column.implicitHeight + 2 * Theme.wide
    // Takes the whole window but a margin.
    property bool full: false

    content: [
        Item { id: behind; anchors.fill: parent },
        Rectangle {
            readonly property bool isBox: true

            anchors.centerIn: parent
            width: Math.round(Math.min(root.full ? 1600 : root.preferredWidth, parent.width - 2 * Theme.gap))
            height: Math.round(Math.min(root.full ? 800 : root.preferredHeight, parent.height - 2 * Theme.gap))
            radius: Theme.radius + 4
            color: Theme.card
            border.color: Theme.border

            ColumnLayout {
                id: column

                readonly property bool isDialogBody: true

                anchors.fill: parent
                anchors.margins: Theme.wide
                spacing: Theme.gap

                Line {
                    visible: title.text !== "" || root.closeHandler !== null
                    Layout.topMargin: -Theme.tight

                    Badge { id: badge; visible: root.icon !== ""; icon: root.icon; tone: root.tone; size: 52 }
                    Heading { id: title; visible: true; Layout.minimumHeight: Theme.touch }
                    KeepClear { item: badge }
                    KeepClear { item: title.text !== "" ? title : null }
                    KeepClear { item: close }
                    IconButton {
                        id: close

                        visible: root.closeHandler !== null && (!widget || widget.shown)
                        icon: "close"
                        widget: root.closeWidget
                        handler: root.closeHandler
                        closes: true
                        Layout.rightMargin: -Theme.tight
                    }
                }
                Stack { id: body; Layout.fillHeight: true; Layout.maximumWidth: Infinity; Layout.maximumHeight: Infinity }
                Line { id: actions; visible: children.length > 0; Layout.alignment: Qt.AlignRight }
            }
        },
        Item { id: above; anchors.fill: parent }
    ]
}
