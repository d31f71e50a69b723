import QtQuick
import Tunecrest.Kit

Item {
    Dialog {
        titleWidget: ui.info_about_game
        icon: "construction"
        closeHandler: ui.exit
        preferredWidth: 1100

        Line {
            spacing: Theme.wide

            PagedBox { paged: ui.cover; size: 370 }
            FactSheet { lines: ui.summary }
        }

        actions: [
            ActionButton { text: "USUŃ"; icon: "delete"; handler: ui.click_delete },
            ActionButton { text: "WIĘCEJ CZASU"; icon: "more_time"; handler: ui.click_more_time },
            ActionButton { text: "WYDAJ GRĘ"; icon: "rocket_launch"; primary: true; handler: ui.click_publish }
        ]
    }
    Deferred { widget: ui.comunicat_yes_no.self; Question { box: ui.comunicat_yes_no } }
}
