import QtQuick
import QtQuick.Layouts

// A column that scrolls when it is too tall. For many rows use RowList.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias scrollbar: mark.widget

    clip: true
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    implicitWidth: 240
    implicitHeight: 120
    Layout.fillWidth: true
    Layout.fillHeight: true

    flickableData: [
        ColumnLayout { id: column; width: root.width - 10; spacing: Theme.tight },
        ScrollMark { id: mark; area: root }
    ]
}
