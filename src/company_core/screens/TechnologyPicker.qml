import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        title: "BADANIA"
        icon: "science"
        closeHandler: ui.click_technology_off
        preferredWidth: 1160
        preferredHeight: 680

        Line {
            Layout.fillHeight: true

            Stack {
                Layout.preferredWidth: 6

                Stepper {
                    backHandler: ui.click_back
                    nextHandler: ui.click_next

                    Heading { widget: ui.technology_header_name; centered: true }
                }
                RowList {
                    widget: ui.technology_view
                    emptyIcon: "science"
                    emptyText: "Kolejne technologie pojawią się wraz z wyższym poziomem firmy."

                    ListRow {
                        sunken: true
                        selected: cell.chosen.shown

                        Picture { source: ui.technology_logo.sprite; size: 40 }
                        Caption { widget: cell.name; bold: true; single: true }
                        Icon { widget: cell.under_research; name: "hourglass_top"; color: Theme.gold }
                    }
                }
            }
            Card {
                sunken: true
                padding: Theme.wide
                spacing: Theme.gap
                Layout.preferredWidth: 4
                Layout.fillHeight: true

                Picture { widget: ui.technology_logo; size: 120; Layout.alignment: Qt.AlignHCenter }
                Heading { widget: ui.chosen_name; centered: true; single: false; fit: true; Layout.preferredHeight: Theme.touch }
                Caption { widget: ui.technology_description; centered: true; fit: true; tone: Theme.quiet; Layout.fillHeight: true }
                Card {
                    glow: Theme.faded(Theme.money, 0.16)
                    spacing: 2

                    Caption { text: "KORZYŚĆ"; quiet: true }
                    Caption { widget: ui.technology_profit; bold: true; tone: Theme.money }
                }
            }
        }

        actions: [
            ActionButton { text: "KUP"; icon: "shopping_cart"; handler: ui.buy_technology },
            ActionButton { text: "BADAJ"; icon: "science"; primary: true; handler: ui.click_technology_start }
        ]
    }
    Deferred {
        widget: ui.communicat

        Dialog {
            widget: ui.communicat
            title: "TECHNOLOGIA"
            icon: "info"
            closeHandler: ui.exit_buy_technology
            preferredWidth: 680

            Heading { widget: ui.communicat_text; tone: Theme.gold }

            actions: [
                ActionButton { widget: ui.no_button; text: "NIE"; handler: ui.exit_buy_technology },
                ActionButton { widget: ui.yes_button; text: "TAK"; primary: true; handler: ui.buy_yes_technology }
            ]
        }
    }
}
