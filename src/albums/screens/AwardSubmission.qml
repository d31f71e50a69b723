import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    preferredWidth: 1160
    preferredHeight: 660
    title: "ALBUM AWARDS"
    icon: "emoji_events"
    tone: Theme.gold
    closeHandler: ui.EXIT

    Line { spacing: Theme.tight; Repeater { model: ui.tabs; AwardTab {} } }
    Line {
        spacing: Theme.wide
        Layout.fillHeight: true

        Stack {
            spacing: Theme.tight
            Layout.fillWidth: false
            Layout.preferredWidth: 340
            Layout.alignment: Qt.AlignTop

            AlbumCover { cover: ui.cover; size: 340 }
            Stars { widget: ui.quality; size: 28; Layout.topMargin: Theme.tight }
            Heading { widget: ui.sprzedanych; size: Theme.lead }
            Chip { widget: ui.PromotedIcon; text: "PROMOTED"; icon: "campaign"; tone: Theme.orange }
        }
        Stack {
            Card {
                sunken: true
                glow: Theme.faded(Theme.gold, 0.16)
                padding: Theme.wide
                spacing: Theme.gap
                Layout.fillHeight: true

                Line {
                    Badge { icon: "emoji_events"; tone: Theme.gold; size: 96 }
                    Figure { widget: ui.AwardName; tone: Theme.gold }
                }
                Caption { widget: ui.AwardDesc; size: Theme.lead; fit: true; verticalAlignment: Text.AlignTop; Layout.fillHeight: true }
            }
            Line {
                Layout.preferredHeight: Theme.touch

                Caption { widget: ui.INFO; tone: Theme.gold; bold: true; horizontalAlignment: Text.AlignRight }
                ActionButton { widget: ui.button; icon: "send"; primary: true; handler: ui.add_award }
            }
        }
    }
}
