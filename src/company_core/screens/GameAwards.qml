import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "NAGRODY"
    icon: "emoji_events"
    tone: Theme.gold
    closeHandler: ui.exit
    preferredWidth: 1040
    preferredHeight: 540

    Line {
        Layout.fillHeight: true

        RowList {
            widget: ui.awards
            emptyIcon: "emoji_events"
            emptyText: "Ta gra nie zdobyła jeszcze żadnej nagrody."
            Layout.preferredWidth: 3

            ListRow {
                sunken: true
                selected: cell.chosen.shown

                Picture { widget: cell.logo; size: 96 }
                // On one line each, so that every row spaces its name and year alike.
                Stack {
                    spacing: 2
                    Layout.fillHeight: false

                    Heading { widget: cell.title; size: Theme.lead }
                    Heading { widget: cell.year; tone: Theme.gold }
                }
            }
        }
        Card {
            visible: ui.award_info.text !== ""
            sunken: true
            glow: Theme.faded(Theme.gold, 0.16)
            padding: Theme.wide
            spacing: Theme.gap
            Layout.preferredWidth: 2
            Layout.fillHeight: true

            Spacer {}
            Badge { icon: "auto_awesome"; tone: Theme.gold; size: 104; Layout.alignment: Qt.AlignHCenter }
            Caption { widget: ui.award_info; size: Theme.lead; centered: true }
            Spacer {}
        }
    }
}
