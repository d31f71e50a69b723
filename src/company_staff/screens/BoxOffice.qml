import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "BOXOFFICE"
    icon: "leaderboard"
    tone: Theme.gold
    closeHandler: ui.exit
    full: true

    Line {
        YearPicker { years: ui.years }
        // The income sorts the rows but is not shown, so the buttons head no columns.
        SortBar { captions: ["NAZWA", "OCENA", "SPRZEDAŻ", "ZYSK", "DOCHÓD"]; compact: true; handler: ui.sort }
    }
    RowList {
        widget: ui.list
        emptyIcon: "leaderboard"
        emptyText: "W tym roku nie sprzedano jeszcze żadnej nowej gry."

        SalesRow {
            selected: cell.my_game.shown
            sunken: true

            Figure { widget: cell.pozycja; centered: true; Layout.preferredWidth: 90 }
        }
    }
}
