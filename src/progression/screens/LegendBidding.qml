import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Outcome: Card {
        sunken: true
        Layout.preferredHeight: 128
    }

    Dialog {
        widget: ui.Panel
        level: Theme.levelBidding
        title: "LEGEND AUCTION"
        icon: "gavel"
        tone: Theme.gold
        closeHandler: ui.EXIT
        preferredWidth: 1100

        LegendSheet {
            sheet: ui.sheet

            Outcome {
                widget: ui.PanelStandart

                Line {
                    Icon { name: "timer"; size: 24; color: Theme.orange }
                    Bar { widget: ui.slider; tone: Theme.orange }
                }
                Line {
                    Heading { widget: ui.YourPrice }
                    ActionButton { text: "+$10,000"; primary: true; handler: ui.increase; repeats: true }
                }
            }
            Outcome {
                widget: ui.PanelWin
                glow: Theme.faded(Theme.money, 0.2)

                Line {
                    Stat { text: "YOU HAVE WON"; icon: "emoji_events"; tone: Theme.money }
                    ActionButton { widget: ui.buyButton; text: ui.WinMessage.text; primary: true; handler: ui.buy }
                }
            }
            Outcome {
                widget: ui.PanelLose
                glow: Theme.faded(Theme.danger, 0.2)

                Stat { widget: ui.LoseMessage; icon: "gavel"; tone: Theme.danger; caption: "You have been outbid." }
            }
        }
        Line {
            Layout.preferredHeight: 36

            Caption { widget: ui.Release; quiet: true }
            Chip { widget: ui.showTextObj; icon: "trending_up"; tone: Theme.orange }
            Chip { widget: ui.showTextObj3; icon: "info"; tone: Theme.gold }
        }
    }
}
