import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    titleWidget: ui.text_ilosc
    icon: "sell"
    closeHandler: ui.exit
    preferredWidth: 1120
    preferredHeight: 520

    Line {
        spacing: Theme.wide
        Layout.fillHeight: true

        CoverShelf { shelf: ui.covers; size: 220; Layout.fillWidth: false; Layout.alignment: Qt.AlignTop }
        TitleList { widget: ui.list }
    }
}
