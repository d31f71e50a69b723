import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "LICENCJE"
    actions: [
        Tab { text: "SPORT"; icon: "sports_soccer"; widget: ui.sports; handler: ui.sports_click },
        Tab { text: "FILMY"; icon: "movie"; widget: ui.films; handler: ui.films_click }
    ]

    // The rating and the price stand under their buttons, within rows that the scroll mark narrows.
    SortBar { captions: ["NAZWA", "OCENA", "CENA"]; widths: [0, 200, 320]; handler: ui.license_sort }
    RowList {
        widget: ui.list
        emptyIcon: "movie"
        emptyText: "Żadna wytwórnia filmowa nie sprzedaje teraz licencji."

        ListRow {
            Picture { widget: cell.logo; size: 70 }
            Stack {
                spacing: 4
                Layout.fillHeight: false

                Heading { widget: cell.name; size: Theme.lead }
                Chip { visible: cell.owned.shown; text: "POSIADASZ"; icon: "verified"; tone: Theme.highlight }
            }
            Stars { widget: cell.quality; size: 20; Layout.preferredWidth: 200; Layout.rightMargin: 62 }
            Heading { widget: cell.price; tone: Theme.money; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 180 }
            Icon { name: "chevron_right"; color: Theme.quiet }
        }
    }
}
