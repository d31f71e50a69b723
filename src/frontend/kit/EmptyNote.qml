import QtQuick
import QtQuick.Layouts

// Says why a list or a view is empty.
Stack {
    property alias text: caption.text
    property alias icon: badge.icon

    Badge { id: badge; icon: "inbox"; tone: Theme.quiet; size: 88; Layout.alignment: Qt.AlignHCenter }
    Caption { id: caption; tone: Theme.quiet; centered: true }
}
