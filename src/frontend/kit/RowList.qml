import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// Shows a list widget. Its one child, usually a ListRow, is the row's layout and reads its widgets from `cell`.
Item {
    id: root

    default property Component rowLayout
    property Widget widget
    property Widget scrollbar
    property alias emptyText: note.text
    property alias emptyIcon: note.icon
    readonly property string controlKind: "list"

    function reveal(row: int) {
        const view = loader.item as ListView
        view?.positionViewAtIndex(row, ListView.Contain)
    }

    visible: !widget || widget.shown
    implicitWidth: 320
    implicitHeight: 200
    Layout.fillWidth: true
    Layout.fillHeight: true

    // A reopened list starts from nothing, so no row can keep a cell of the list before.
    Connections {
        target: root.widget

        function onRestarted() {
            loader.active = false
            loader.active = true
        }
        // The same rows in another order: they stay, and show their new records.
        function onRewound() {
            const view = loader.item
            if (!view)
                return
            view.keptRow = 0
            view.positionViewAtBeginning()
        }
    }

    EmptyNote {
        id: note

        anchors.centerIn: parent
        width: Math.min(parent.width, 520)
        visible: root.widget !== null && root.widget.on && root.widget.maximum === 0
    }

    // The list is built once the rows and columns around it have placed it. Built with them, it would make rows for the
    // size it has before that, and lay each of them out again for every size that it passes through.
    Component.onCompleted: loader.active = true

    Loader {
        id: loader

        active: false
        anchors.fill: parent
        sourceComponent: ListView {
            id: view

            property real rowHeight: 0
            // The row that the list wants in sight. It is brought there again while the view takes its size, until
            // the player scrolls.
            property int keptRow: 0

            function keep() {
                if (keptRow <= 0)
                    return
                positionViewAtBeginning()
                positionViewAtIndex(keptRow, ListView.Contain)
            }

            clip: true
            spacing: Theme.tight
            cacheBuffer: 0
            currentIndex: -1
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            Component.onCompleted: {
                rowHeight = root.widget.value
                model = root.widget.maximum
                keptRow = root.widget.minimum
                keep()
            }
            onHeightChanged: keep()
            onMovementStarted: keptRow = 0

            delegate: Loader {
                required property int index
                property var cell: null
                property bool pooled: false

                width: view.width - (mark.visible ? 10 : 0)
                height: view.rowHeight
                z: index  // keeps reused rows in reading order
                visible: !pooled
                // The view also builds a row that starts right at its foot, where nothing of the row shows: its
                // content waits until the row comes into sight.
                active: cell !== null && index * (view.rowHeight + view.spacing) < view.contentY + view.height
                sourceComponent: root.rowLayout
                Component.onCompleted: cell = root.widget.acquireCell(index)
                Component.onDestruction: if (cell && !pooled) root.widget?.releaseCell(cell)
                ListView.onPooled: {
                    pooled = true
                    root.widget?.releaseCell(cell)
                }
                ListView.onReused: {
                    pooled = false
                    cell = root.widget.acquireCell(index)
                }
            }

            ScrollMark { id: mark; area: view; widget: root.scrollbar }
        }
    }
}
