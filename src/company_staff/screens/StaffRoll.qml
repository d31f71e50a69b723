import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "TWOI PRACOWNICY"
    icon: "badge"
    preferredWidth: 760
    preferredHeight: 640

    RowList {
        widget: ui.list
        emptyIcon: "badge"
        emptyText: "Nie masz jeszcze pracowników."

        ListRow {
            sunken: true

            Picture { widget: cell.logo; size: 60 }
            Heading { widget: cell.m_rowNumberText; size: Theme.lead }
            Value { caption: "UMIEJĘTNOŚCI"; value: cell.skill_text; tone: Theme.gold; Layout.fillWidth: false; Layout.preferredWidth: 160 }
        }
    }
}
