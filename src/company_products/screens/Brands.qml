import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "MARKI"
    actions: ActionButton { text: "NOWA MARKA"; icon: "add"; primary: true; handler: ui.show_brandpoup }

    SortBar { captions: ["NAZWA", "OCENA", "LICZBA GIER", "SPRZEDAŻ"]; handler: ui.license_sort }
    RowList {
        widget: ui.list
        emptyIcon: "sell"
        emptyText: "Nie masz jeszcze żadnej marki. Każda gra powstaje pod jedną z nich."

        ListRow {
            Picture { widget: cell.logo; size: 64 }
            Stack {
                spacing: 4
                Layout.fillHeight: false
                Layout.preferredWidth: 290

                Heading { widget: cell.m_rowNumberText; size: Theme.lead }
                Stars { widget: cell.level; size: 20 }
            }
            Value { caption: "GRY"; value: cell.wydanych; Layout.preferredWidth: 50 }
            Value { caption: "SPRZEDANYCH"; value: cell.sprzedanych; Layout.preferredWidth: 150 }
            Value { caption: "NAJLEPSZA GRA"; value: cell.skill_text; size: Theme.body; Layout.preferredWidth: 290 }
        }
    }
}
