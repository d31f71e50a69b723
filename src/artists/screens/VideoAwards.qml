import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "MUSIC VIDEO AWARDS"
    icon: "emoji_events"
    tone: Theme.gold
    level: Theme.levelCeremony
    closeHandler: ui.VideoAwardsOFF
    full: true
    above: Particles { anchors.fill: parent; widget: ui.ParticleVideoAwards; count: 36 }

    Line {
        spacing: Theme.wide
        Layout.fillHeight: true

        Card {
            sunken: true
            glow: Theme.faded(ui.backdrop.color, 0.3)
            padding: Theme.wide
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 580

            Chip { text: "VIDEO OF THE YEAR"; icon: "emoji_events"; tone: Theme.gold }
            VideoStill { still: ui.cover; size: 299 }
            Figure { widget: ui.artist }
            Caption { text: ui.title.text.trim(); size: Theme.lead; single: true }
            Line {
                Stars { widget: ui.star; size: 30 }
                Spacer {}
                Stat { widget: ui.views; caption: "VIEWS"; tone: Theme.money; Layout.fillWidth: false }
            }
        }
        RowList {
            widget: ui.list

            ListRow {
                handler: null
                selected: cell.highlight.shown
                sunken: cell.stripe.shown

                Figure { widget: cell.place; tone: Theme.gold; centered: true; Layout.fillWidth: false; Layout.preferredWidth: 56 }
                Caption { widget: cell.name; bold: true }
                Caption { widget: cell.views; tone: Theme.money; horizontalAlignment: Text.AlignRight; Layout.fillWidth: false; Layout.preferredWidth: 96 }
            }
        }
    }
}
