import QtQuick
import Tunecrest.Kit

Item {
    Stack {
        anchors.fill: parent
        spacing: Theme.tight

        JobTabs { jobs: ui.jobs }
        // Over the ratings and the salary of the rows below, which the scroll mark narrows.
        SortBar {
            captions: ["NAZWISKO", "UMIEJĘTNOŚCI", "SZYBKOŚĆ", "PENSJA"]
            widths: [0, 200, 212, 160]
            handler: ui.employer_sort
        }
        StaffList { widget: ui.list; compact: false; emptyText: "Nikt nie szuka teraz pracy na tym stanowisku." }
    }

    Dialog {
        widget: ui.card.self
        title: "KANDYDAT"
        icon: "badge"
        closeHandler: ui.exit
        preferredWidth: 620

        PersonCard { person: ui.card; spacing: Theme.gap }

        actions: ActionButton { text: "ZATRUDNIJ"; icon: "person_add"; primary: true; handler: ui.zatrudnij }
    }
    Deferred { widget: ui.pop_info.self; Question { box: ui.pop_info } }
}
