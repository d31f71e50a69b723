import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// An album's cover with its record sliding out to the right.
Item {
    id: root

    property alias cover: art.cover
    property alias size: art.size
    property real pulled: 0.16

    implicitWidth: Math.round(size * (1 + pulled))
    implicitHeight: size

    Vinyl { size: root.size * 0.94; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
    AlbumCover { id: art }
}
