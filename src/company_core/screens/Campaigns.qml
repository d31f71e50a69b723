import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "KAMPANIE"
    icon: "flag"
    tone: Theme.gold
    closeHandler: ui.kampania_pop_off
    preferredWidth: 1120
    preferredHeight: 660

    Line {
        Layout.fillHeight: true

        RowList {
            widget: ui.campaigns
            Layout.fillWidth: false

            ListRow {
                sunken: true
                selected: cell.chosen.shown

                Stack {
                    spacing: 4

                    Heading { widget: cell.name }
                    Stars { widget: cell.skill; size: 22 }
                }
                Icon { widget: cell.locked; name: "lock"; color: Theme.quiet }
            }
        }
        Card {
            sunken: true
            glow: Theme.hero
            padding: Theme.wide
            spacing: Theme.wide
            Layout.fillHeight: true

            CompanyBanner {}
            Line {
                Layout.fillHeight: true

                Stack {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: false

                    Fact { widget: ui.kapital; size: Theme.large; tone: Theme.money }
                    Fact { widget: ui.company_level; tone: Theme.gold }
                }
                Card {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true

                    Caption { text: ui.wymagania.text.trim(); bold: true; Layout.alignment: Qt.AlignTop }
                }
            }
        }
    }

    actions: ActionButton { widget: ui.kampania_start_button; text: "ROZPOCZNIJ"; icon: "play_arrow"; primary: true; handler: ui.kampania_start }
}
