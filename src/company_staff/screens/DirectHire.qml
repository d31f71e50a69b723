import QtQuick
import Tunecrest.Kit

Item {
    Page {
        anchors.fill: parent
        title: "PRACOWNICY"

        StaffList { widget: ui.list; compact: false; emptyText: "Nikt nie szuka teraz pracy." }
    }

    Dialog {
        widget: ui.popup
        titleWidget: ui.name
        icon: "badge"
        closeHandler: ui.hide_popup
        preferredWidth: 560

        Line {
            Value { caption: "UMIEJĘTNOŚCI"; value: ui.skill; size: Theme.large; tone: Theme.gold }
            Value { caption: "PENSJA"; value: ui.salary; size: Theme.large; tone: Theme.money }
        }

        actions: ActionButton { text: "ZATRUDNIJ"; icon: "person_add"; primary: true; handler: ui.accept_popup }
    }
}
