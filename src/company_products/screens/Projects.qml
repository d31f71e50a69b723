import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "GRY W PRODUKCJI"
    actions: ActionButton { text: "NOWA GRA"; icon: "add"; primary: true; handler: ui.open_popup }

    RowList {
        widget: ui.list
        emptyIcon: "construction"
        emptyText: "Żadna gra nie jest teraz w produkcji. Potrzebujesz wolnego zespołu i marki, aby zacząć nową."

        ListRow {
            GameBox { box: cell.box; size: 130 }
            Stack {
                spacing: Theme.tight
                Layout.fillHeight: false

                Heading { widget: cell.m_rowNumberText; size: Theme.lead }
                Line {
                    Caption { widget: cell.koszt; quiet: true; single: true; Layout.fillWidth: false }
                    Icon { name: "event"; size: 20; color: Theme.quiet; Layout.rightMargin: -Theme.tight }
                    Caption { widget: cell.data_premiery; quiet: true; single: true }
                }
                Line {
                    Bar { widget: cell.progress }
                    Caption { widget: cell.ukonczono; single: true; Layout.fillWidth: false; Layout.preferredWidth: 80 }
                }
            }
            Value {
                caption: "OCENA TESTERÓW"; value: cell.tester; size: Theme.title; tone: Theme.gold
                Layout.fillWidth: false; Layout.preferredWidth: 170
            }
        }
    }
}
