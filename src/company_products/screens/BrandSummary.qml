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

        CoverShelf { shelf: ui.covers; size: 220; Layout.fillWidth: false }
        TitleList { widget: ui.list }
    }
}
