import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A scene's own screen: a title with its actions on the right, over a column of content.
Item {
    default property alias body: body.data
    property alias title: title.text
    property alias actions: actions.data

    Stack {
        anchors.fill: parent

        Line {
            Heading { id: title; Layout.minimumHeight: Theme.touch; Layout.leftMargin: Theme.tight }
            Line { id: actions; spacing: Theme.tight; Layout.fillWidth: false }
        }
        Stack { id: body; Layout.fillHeight: true; Layout.maximumWidth: Infinity; Layout.maximumHeight: Infinity }
    }
}
