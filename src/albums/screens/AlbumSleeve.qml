import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// An album's cover with its record sliding out to the right.
Item {
    id: root

    property alias cover: art.cover
    property alias size: art.size
    property real pulled: 0.16
    property alias stickers: stickers.data

    implicitWidth: Math.round(size * (1 + pulled))
    implicitHeight: size

    SpinningRecord { size: root.size * 0.94; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
    AlbumCover { id: art }
    Column { id: stickers; x: root.size - width - Theme.gap; y: root.size * 0.2; spacing: Theme.tight }
}
