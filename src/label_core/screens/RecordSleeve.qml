import QtQuick
import Tunecrest.Kit

// A record half out of its sleeve. The children are printed on the sleeve.
Item {
    id: root

    default property alias printed: sleeve.data
    property real size: 300
    property Widget widget
    property string source: widget ? widget.sprite : ""

    implicitWidth: size * 1.58
    implicitHeight: size

    data: [
        Vinyl {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            size: root.size * 0.96
        },
        Cover { id: sleeve; source: root.source; size: root.size }
    ]
}
