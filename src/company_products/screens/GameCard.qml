import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        titleWidget: ui.name
        icon: "sports_esports"
        closeHandler: ui.exit
        preferredWidth: 1160

        Line {
            spacing: Theme.wide

            PagedBox { paged: ui.cover; size: 370 }
            FactSheet { lines: ui.lines }
        }
        Line {
            Layout.minimumHeight: Theme.touch

            Badge { icon: "sell"; size: 52 }
            Rated { captionWidget: ui.brand; stars: ui.brand_quality_image }
            Spacer {}
            ActionButton { text: "NAGRODY"; icon: "emoji_events"; widget: ui.button_awards; handler: ui.award_click }
            ActionButton { text: "ZMIEŃ CENĘ"; icon: "payments"; primary: true; widget: ui.button_change_price; handler: ui.click_select_price }
        }
    }

    Deferred {
        widget: ui.select_price

        Dialog {
            widget: ui.select_price
            title: "CENA GRY"
            icon: "payments"
            tone: Theme.money
            closeHandler: ui.click_exit_select_price
            preferredWidth: 620

            Stepper {
                backHandler: ui.click_back_price
                nextHandler: ui.click_next_price

                Figure { widget: ui.price_to_select; centered: true }
                Bar { widget: ui.price_level; tone: Theme.money }
            }
            Caption { text: "Tańsza gra sprzedaje się lepiej, ale mniej zarabia na każdym egzemplarzu."; quiet: true; centered: true }

            actions: ActionButton { text: "ZATWIERDŹ"; primary: true; handler: ui.click_yes_select_price }
        }
    }
}
