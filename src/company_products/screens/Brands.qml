import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "MARKI"
    actions: ActionButton { text: "NOWA MARKA"; icon: "add"; primary: true; handler: ui.show_brandpoup }

    // The rating, the games and the copies stand under their buttons, in rows as wide as the list while it holds
    // few brands.
    SortBar { captions: ["NAZWA", "OCENA", "LICZBA GIER", "SPRZEDAŻ"]; widths: [0, 140, 150, 168]; handler: ui.license_sort }
    RowList {
        widget: ui.list
        emptyIcon: "sell"
        emptyText: "Nie masz jeszcze żadnej marki. Każda gra powstaje pod jedną z nich."

        ListRow {
            Picture { widget: cell.logo; size: 64 }
            Stack {
                spacing: 4
                Layout.fillHeight: false

                Heading { widget: cell.m_rowNumberText; size: Theme.lead }
                Line {
                    spacing: Theme.tight

                    Caption { text: "NAJLEPSZA GRA"; quiet: true; single: true; Layout.fillWidth: false }
                    Heading { widget: cell.skill_text; size: Theme.body }
                }
            }
            Stars { widget: cell.level; size: 18; Layout.preferredWidth: 180; Layout.rightMargin: 7 }
            Value { caption: "GRY"; value: cell.wydanych; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 80; Layout.rightMargin: 43 }
            Value { caption: "SPRZEDANYCH"; value: cell.sprzedanych; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 136 }
        }
    }
}
