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
        // The rating, the copies and the profit stand under their buttons; the income sorts the rows but is not shown.
        SortBar { captions: ["NAZWA", "OCENA", "SPRZEDAŻ", "ZYSK", "DOCHÓD"]; widths: [0, 150, 170, 172, 150]; handler: ui.sort }
    }
    RowList {
        widget: ui.list
        emptyIcon: "leaderboard"
        emptyText: "W tym roku nie sprzedano jeszcze żadnej nowej gry."

        SalesRow {
            selected: cell.my_game.shown
            sunken: true
            trailing: 150 + Theme.tight

            Figure { widget: cell.pozycja; centered: true; Layout.preferredWidth: 90 }
        }
    }
}
