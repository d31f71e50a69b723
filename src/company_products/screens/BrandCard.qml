import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        titleWidget: ui.header_name
        icon: "sell"
        closeHandler: ui.exit
        full: true

        Line {
            spacing: Theme.wide
            Layout.fillHeight: true

            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide
                Layout.fillWidth: false
                Layout.fillHeight: true
                Layout.preferredWidth: 460

                Line {
                    Picture { widget: ui.genre_image; size: 120 }
                    Rated { captionWidget: ui.rating; stars: ui.rating_sprite; size: 26 }
                }
                Spacer {}
                Repeater {
                    model: ui.lines.length

                    Fact { required property int index; widget: ui.lines[index]; inline: true; Layout.minimumHeight: 32 }
                }
                Spacer {}
                Fact { widget: ui.wartosc; tone: Theme.money }
                ActionButton { text: "SPRZEDAJ MARKĘ"; icon: "payments"; widget: ui.button_sprzedaj; handler: ui.sprzedaj; Layout.fillWidth: true }
            }
            SalesList { list: ui.list; sortHandler: ui.game_sort }
        }
    }
    Deferred { widget: ui.communicat_yes_no.self; Question { box: ui.communicat_yes_no } }
}
