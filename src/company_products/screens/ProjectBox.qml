import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "PROJEKT"
    icon: "construction"
    closeHandler: ui.exit
    preferredWidth: 440

    PagedBox { paged: ui.cover; size: 480; Layout.alignment: Qt.AlignHCenter }
}
