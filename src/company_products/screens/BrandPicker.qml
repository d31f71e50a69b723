import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        widget: ui.popup
        title: "WYBIERZ MARKĘ"
        icon: "sell"
        closeHandler: ui.exit
        preferredWidth: 1040
        preferredHeight: 480

        Line {
            spacing: Theme.wide
            Layout.fillHeight: true

            RowList { widget: ui.brands; Layout.preferredWidth: 520; PickerRow {} }
            Stack {
                widget: ui.teams_view
                spacing: Theme.tight
                Layout.preferredWidth: 440

                Caption { text: "WOLNI PRACOWNICY I ICH UMIEJĘTNOŚCI"; quiet: true; single: true }
                RowList {
                    widget: ui.staff

                    ListRow {
                        sunken: true

                        Heading { widget: cell.m_rowNumberText; size: Theme.body }
                        Chip { widget: cell.skill_text; icon: "star" }
                    }
                }
            }
        }
    }
}
