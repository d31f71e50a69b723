import QtQuick
import QtQuick.Layouts

// A large way into another screen: a badge over a caption.
Card {
    id: root

    property alias text: caption.text
    property alias icon: badge.icon
    property alias tone: badge.tone

    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1

    Spacer {}
    Badge {
        id: badge

        size: Math.max(40, Math.min(110, Math.round(Math.min(root.width, root.height) * 0.45)))
        opacity: root.available ? 1 : 0.4
        Layout.alignment: Qt.AlignHCenter
    }
    Heading { id: caption; size: Theme.lead; centered: true; Layout.topMargin: Theme.tight }
    Spacer {}
}
