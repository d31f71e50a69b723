import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        title: "LICENCJA"
        icon: "verified"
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
                Layout.preferredWidth: 520

                Line {
                    spacing: Theme.wide

                    Picture { widget: ui.license_logo; size: 130 }
                    Stack {
                        spacing: Theme.tight

                        Fact { widget: ui.license_name }
                        Rated { captionWidget: ui.license_quality; stars: ui.license_quality_sprite; size: 26 }
                    }
                }
                Spacer {}
                Repeater {
                    model: ui.lines.length

                    Fact { required property int index; widget: ui.lines[index]; inline: true }
                }
                Spacer {}
                CoverShelf { shelf: ui.covers; size: 196 }
            }
            Stack {
                spacing: Theme.tight

                SortBar { captions: ["NAZWA", "OCENA", "SPRZEDAŻ", "ZYSK"]; compact: true; handler: ui.game_sort }
                TitleList { widget: ui.list }
                Line {
                    Layout.topMargin: Theme.tight

                    Fact { widget: ui.license_price; tone: Theme.money }
                    ActionButton { text: "KUP NA 24 MIESIĄCE"; icon: "payments"; primary: true; handler: ui.click_buy }
                }
            }
        }
    }
    Deferred { widget: ui.popup_info_yes_no.self; Question { box: ui.popup_info_yes_no } }
}
