import QtQuick
import QtQuick.Layouts

// A figure over its small caption, beside a badge if it has an icon.
Line {
    id: root

    property alias caption: caption.text
    property alias text: figure.text
    property alias size: figure.size
    property string icon
    property color tone: Theme.text

    spacing: 12

    Badge { visible: root.icon !== ""; icon: root.icon; tone: root.tone; size: 52 }
    ColumnLayout {
        spacing: 0

        Heading { id: figure; widget: root.widget; tone: root.tone }
        Caption { id: caption; visible: text !== ""; quiet: true; single: true }
    }
}
