import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Shows a QualityRings group. A hidden ring leaves its empty track, so nothing moves when it appears.
Line {
    id: root

    required property var rings
    property real size: 112

    component Ring: Item {
        property alias widget: ring.widget
        property alias caption: ring.caption
        property alias size: ring.size

        implicitWidth: ring.implicitWidth
        implicitHeight: ring.implicitHeight

        Dial { visible: !ring.visible; size: ring.size; text: "?"; caption: ring.caption; opacity: 0.6 }
        Dial { id: ring }
    }

    spacing: Theme.wide

    Ring { widget: root.rings.Record; caption: "RECORD"; size: root.size }
    Ring { widget: root.rings.Video; caption: "VIDEO"; size: root.size }
    Ring { widget: root.rings.Live; caption: "LIVE"; size: root.size }
}
