import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    spacing: Theme.tight

    JobTabs { jobs: ui.jobs }
    Line {
        Layout.fillHeight: true

        Stack {
            spacing: Theme.tight

            SortBar { captions: ["NAZWISKO", "UMIEJĘTNOŚCI", "SZYBKOŚĆ", "PENSJA"]; handler: ui.employer_sort }
            StaffList { widget: ui.list; emptyText: "Nie zatrudniasz nikogo na tym stanowisku." }
        }
        PersonCard {
            person: ui.details
            spacing: Theme.gap
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 460

            Spacer {}
            Line {
                spacing: Theme.tight

                ActionButton {
                    widget: ui.fire_button; text: "ZWOLNIJ"; icon: "person_remove"; handler: ui.employer_zwolnij
                    Layout.fillWidth: true
                }
                ActionButton { text: "SZKOLENIE"; icon: "school"; primary: true; handler: ui.employer_szkolenie; Layout.fillWidth: true }
            }
        }
    }
}
