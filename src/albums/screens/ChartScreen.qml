import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    id: root

    readonly property int market: ui.markets[1].on ? 1 : ui.markets[2].on ? 2 : 0
    readonly property var names: ["ALBUMS", "SINGLES", "STREAMS"]
    readonly property var icons: ["album", "smart_display", "graphic_eq"]

    full: true
    title: "CHARTS"
    icon: "leaderboard"
    closeHandler: ui.ExitBoxOffice

    Line {
        Layout.fillHeight: true

        Stack {
            spacing: Theme.tight
            Layout.fillWidth: false
            Layout.preferredWidth: 260

            Repeater {
                model: ui.markets

                ColoredTab {
                    required property int index
                    required property var modelData

                    side: true
                    text: root.names[index]
                    icon: root.icons[index]
                    widget: modelData
                    handler: ui.select_market
                    argument: index
                }
            }
            Card {
                Layout.fillHeight: true
                Layout.topMargin: Theme.tight
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.mix(Theme.hero, ui.HeadPanel.color, 0.7) }
                    GradientStop { position: 1; color: Theme.mix(Theme.hero, Theme.toned(ui.HeadPanel2.color), 0.6) }
                }

                Spacer {}
                Badge { icon: root.icons[root.market]; tone: Theme.paper; size: 150; Layout.alignment: Qt.AlignHCenter }
                Figure { text: "TOP 30"; size: Theme.huge; centered: true }
                Heading { text: root.names[root.market]; size: Theme.lead; centered: true; font.letterSpacing: 3 }
                Spacer {}
            }
        }
        Stack {
            spacing: Theme.tight

            Line {
                spacing: Theme.tight

                Repeater {
                    model: ui.periods

                    ColoredTab {
                        required property int index
                        required property var modelData

                        widget: modelData
                        handler: ui.select_period
                        argument: index
                        Layout.preferredWidth: 1
                    }
                }
            }
            Stack {
                widget: ui.Lista
                spacing: 4

                Caption { widget: ui.HeadTextSold; quiet: true; horizontalAlignment: Text.AlignRight; rightPadding: 22 }
                // Thirty places, of which a few show: a place is built when it scrolls into sight.
                ListView {
                    id: places

                    clip: true
                    spacing: 6
                    cacheBuffer: 0
                    boundsBehavior: Flickable.StopAtBounds
                    model: ui.rows
                    delegate: ChartRow { width: places.width - 10 }
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScrollMark { area: places; widget: ui.scrool }
                }
            }
            Pane {
                widget: ui.NotAvaiable
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyNote {
                    anchors.centerIn: parent
                    width: 520
                    icon: "hourglass_empty"
                    text: "This chart is not available yet. Come back in a few rounds."
                }
            }
        }
    }
}
