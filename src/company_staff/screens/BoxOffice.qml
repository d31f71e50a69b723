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
        SortBar { captions: ["NAZWA", "OCENA", "SPRZEDAŻ", "ZYSK", "DOCHÓD"]; handler: ui.sort }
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
