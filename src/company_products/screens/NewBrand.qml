import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        widget: ui.brand_poup
        title: "NOWA MARKA"
        icon: "sell"
        closeHandler: ui.hide_brandpoup
        preferredWidth: 800

        Line {
            spacing: Theme.tight

            Field { widget: ui.brand_name; placeholder: "Nazwa marki" }
            ActionButton { text: "LOSUJ"; icon: "casino"; handler: ui.titles_load_refresh }
        }
        Card {
            sunken: true
            glow: Theme.hero
            padding: Theme.wide

            Stepper {
                backHandler: ui.back
                nextHandler: ui.next

                Picture { widget: ui.genre_image; size: 170; Layout.alignment: Qt.AlignHCenter }
                Heading { widget: ui.type_game; centered: true }
            }
        }

        actions: ActionButton { text: "STWÓRZ MARKĘ"; icon: "check"; primary: true; handler: ui.create_brand }
    }
}
