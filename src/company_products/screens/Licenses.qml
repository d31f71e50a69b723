import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "LICENCJE"
    actions: [
        Tab { text: "SPORT"; icon: "sports_soccer"; widget: ui.sports; handler: ui.sports_click },
        Tab { text: "FILMY"; icon: "movie"; widget: ui.films; handler: ui.films_click }
    ]

    SortBar { captions: ["NAZWA", "OCENA", "CENA"]; handler: ui.license_sort }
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
                Stars { widget: cell.quality; size: 20 }
            }
            Chip { visible: cell.owned.shown; text: "POSIADASZ"; icon: "verified"; tone: Theme.highlight }
            Heading { widget: cell.price; tone: Theme.money; Layout.fillWidth: false }
            Icon { name: "chevron_right"; color: Theme.quiet }
        }
    }
}
