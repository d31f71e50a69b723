import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Draws a `company::PagedBox`, given as `paged`.
Stack {
    id: root

    required property var paged
    property real size: 380

    spacing: Theme.tight
    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.preferredWidth: box.implicitWidth

    GameBox { id: box; box: root.paged.box; size: root.size }
    Stepper {
        backWidget: root.paged.back_arrow
        backHandler: root.paged.click_internal_back
        nextWidget: root.paged.arrows
        nextHandler: root.paged.click_internal_next
        spacing: 0

        Caption { text: "PLATFORMA"; quiet: true; centered: true; single: true }
    }
}
