import QtQuick
import QtQuick.Layouts

// Back and next arrows on either side of what they change.
Line {
    default property alias content: middle.data
    property alias backHandler: back.handler
    property alias nextHandler: next.handler
    property alias backWidget: back.widget
    property alias nextWidget: next.widget

    Item {
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch

        IconButton { id: back; icon: "chevron_left"; repeats: true }
    }
    Stack { id: middle; spacing: Theme.tight; Layout.maximumWidth: Infinity }
    Item {
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch

        IconButton { id: next; icon: "chevron_right"; repeats: true }
    }
}
