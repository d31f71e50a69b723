import QtQuick
import Tunecrest.Kit

// Released games under their four sort buttons.
Stack {
    property alias list: list.widget
    property alias sortHandler: sorts.handler
    property alias emptyText: list.emptyText

    spacing: Theme.tight

    SortBar { id: sorts; captions: ["NAZWA", "OCENA", "SPRZEDAŻ", "ZYSK"] }
    RowList { id: list; emptyIcon: "sports_esports"; emptyText: "Nie wydano jeszcze żadnej gry."; SalesRow {} }
}
