import QtQuick
import Tunecrest.Kit

// Released games under their four sort buttons, each figure under its own.
Stack {
    property alias list: list.widget
    property alias sortHandler: sorts.handler
    property alias emptyText: list.emptyText

    spacing: Theme.tight

    SortBar { id: sorts; captions: ["NAZWA", "OCENA", "SPRZEDAŻ", "ZYSK"]; widths: [0, 150, 170, 172] }
    RowList {
        id: list

        emptyIcon: "sports_esports"
        emptyText: "Nie wydano jeszcze żadnej gry."

        // Beside the figures a name needs some 240 units, which a list narrower than this does not leave.
        SalesRow { stacked: list.width < 900 }
    }
}
