import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    titleWidget: ui.title
    icon: "tune"
    closeHandler: ui.cancel
    preferredWidth: 920
    preferredHeight: 800
    actions: ActionButton { text: "ACCEPT"; icon: "check"; primary: true; widget: ui.accept_button; handler: ui.accept }

    RowList {
        widget: ui.list

        ListRow {
            sunken: true
            selected: cell.marker.shown

            Picture { widget: cell.spec; size: 80 }
            Stack {
                spacing: Theme.tight

                Heading { widget: cell.name }
                Stars { widget: cell.star }
            }
            Picture { widget: cell.genre; size: 60 }
            Heading {
                widget: cell.price
                tone: Theme.money
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: false
                Layout.preferredWidth: 140
            }
        }
    }
}
