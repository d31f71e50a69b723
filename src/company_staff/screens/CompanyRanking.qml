import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "RANKING FIRM"
    icon: "leaderboard"
    closeHandler: ui.exit
    full: true

    Line {
        YearPicker { years: ui.years }
        // Over the figures of the rows below, which the scroll mark narrows.
        SortBar { captions: ["NAZWA", "SPRZEDAŻ", "DOCHÓD", "LICZBA GIER"]; widths: [0, 242, 174, 190]; handler: ui.sort }
    }
    RowList {
        widget: ui.list

        ListRow {
            selected: cell.my_company.shown
            sunken: true

            Figure { widget: cell.pozycja; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 72 }
            Picture { widget: cell.logo; size: 80 }
            Heading { widget: cell.m_rowNumberText; Layout.preferredWidth: 420 }
            Value { caption: "SPRZEDANYCH"; value: cell.skill_text; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 190 }
            Value {
                caption: "DOCHÓD"
                value: cell.income
                tone: Theme.money
                centered: true
                Layout.fillWidth: false
                Layout.preferredWidth: 210
            }
            Value { caption: "GRY"; value: cell.wartosc; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 138 }
        }
    }
}
