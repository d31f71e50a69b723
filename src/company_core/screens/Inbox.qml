import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    RowList {
        widget: ui.messages
        emptyText: "Brak wiadomości"
        Layout.preferredWidth: 41

        ListRow {
            selected: cell.chosen.shown
            padding: 10
            lineSpacing: 10

            Picture { widget: cell.logo; size: 48 }
            Stack {
                spacing: 0

                Caption { widget: cell.header; size: Theme.small; bold: cell.new_m_panel.shown; fit: true; Layout.preferredHeight: 48 }
                Caption { widget: cell.date; quiet: true; single: true }
            }
            Icon { widget: cell.new_m_panel; name: "circle"; size: Theme.small; color: Theme.gold }
        }
    }
    Slot { widget: ui.reader; Layout.preferredWidth: 54; Layout.fillWidth: true; Layout.fillHeight: true }
}
