import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var shelf: [3, 12, 534, 25, 7, 662, 18]

    Particles { anchors.fill: parent; sparks: true; tone: Theme.highlight }
    Stack {
        anchors.fill: parent
        anchors.margins: 2 * Theme.wide
        spacing: Theme.wide

        Line {
            spacing: Theme.wide

            Picture { source: "app/company"; size: 104 }
            Stack {
                spacing: 0

                Heading { text: "TUNECREST"; size: Theme.huge }
                Caption { text: "Zbuduj imperium gier wideo"; size: Theme.lead; tone: Theme.highlight }
            }
            Row {
                spacing: -Theme.tight
                Layout.rightMargin: Theme.tight

                Repeater {
                    model: root.shelf

                    Cover {
                        required property int index
                        required property int modelData

                        source: "covers/background/" + modelData
                        width: 84
                        height: 112
                        rotation: (index - 3) * 3
                        antialiasing: true
                    }
                }
            }
        }
        Line {
            Layout.fillHeight: true

            Card {
                id: company

                glow: Theme.hero
                padding: 2 * Theme.gap
                spacing: Theme.gap
                Layout.preferredWidth: 7
                Layout.fillHeight: true

                Heading { widget: ui.left_header; tone: Theme.gold }
                Spacer {}
                CompanyBanner {
                    readonly property bool roomy: ui.problem.text === ""

                    upright: roomy && company.height >= 600
                    logoSize: upright ? 200 : roomy ? 168 : 112
                }
                Spacer {}
                SaveProblem { problem: ui.problem }
                Line {
                    Stack {
                        Fact { widget: ui.last_game_round }
                        Fact { widget: ui.kapital; size: Theme.large; tone: Theme.money }
                    }
                    ActionButton { widget: ui.kampania_start_button; text: "START"; icon: "play_arrow"; handler: ui.kampania_quick_start; Layout.alignment: Qt.AlignBottom }
                    ActionButton { widget: ui.lastGame; text: "KONTYNUUJ"; icon: "play_arrow"; primary: true; handler: ui.last_start; Layout.alignment: Qt.AlignBottom }
                }
            }
            GridLayout {
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap
                Layout.preferredWidth: 5

                Tile { text: "KAMPANIE"; icon: "flag"; tone: Theme.gold; selected: !ui.lastGame.shown; handler: ui.kampania_pop_on }
                Tile { text: "WOLNA GRA"; icon: "sports_esports"; tone: Theme.highlight; handler: ui.free_game_on }
                Tile { text: "WCZYTAJ GRĘ"; icon: "folder_open"; tone: Theme.money; handler: ui.wczytaj_gre }
                Tile { text: "AUTORZY"; icon: "groups"; tone: Theme.violet; handler: ui.autorzy_on }
                ActionButton { text: "WYJDŹ"; icon: "logout"; handler: ui.exit; Layout.columnSpan: 2; Layout.fillWidth: true }
            }
        }
    }

    Slot { widget: ui.kampania_pop }
    Slot { widget: ui.free_game }
    Dialog {
        widget: ui.autorzy
        title: "AUTORZY"
        icon: "groups"
        tone: Theme.violet
        closeHandler: ui.autorzy_off

        Line {
            spacing: Theme.wide

            Picture { source: "app/company"; size: 168 }
            Stack {
                spacing: 2

                Caption { text: "PROJEKT, KOD I GRAFIKA"; quiet: true }
                Heading { text: "Zespół Tunecrest"; size: Theme.large; Layout.bottomMargin: Theme.gap }
                Caption { text: "KROJE PISMA I IKONY"; quiet: true }
                Caption { text: "League Spartan, Inter, Material Icons"; bold: true; Layout.bottomMargin: Theme.gap }
                Caption { text: "BIBLIOTEKI"; quiet: true }
                Caption { text: "Qt, cereal, fmt, xxHash, tsl-ordered-map"; bold: true }
            }
        }
    }
}
