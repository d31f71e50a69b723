import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

RowLayout {
    // Dark until the label has earned one.
    component Certification: Card {
        id: card

        required property var badge
        property alias text: caption.text
        property color tone
        readonly property bool earned: badge.self.shown

        glow: earned ? Theme.faded(tone, 0.16) : Theme.none
        Layout.preferredHeight: 110

        Line {
            spacing: 12

            Icon { name: "album"; size: 56; color: card.earned ? card.tone : Theme.border }
            Stack {
                spacing: 0

                Heading { widget: card.badge.count; visible: text !== "" }
                Caption {
                    id: caption

                    size: Theme.small
                    bold: card.earned
                    tone: card.earned ? card.tone : Theme.quiet
                    single: true
                }
            }
        }
    }

    spacing: Theme.gap

    Stack {
        Layout.fillWidth: true

        Card {
            id: label

            // A tall screen leaves room to stand the record above the label's name.
            readonly property bool upright: height >= 460
            readonly property int along: upright ? Qt.AlignHCenter : Qt.AlignLeft

            padding: Theme.wide
            verticalPadding: Theme.gap
            Layout.fillHeight: true
            decoration: Picture {
                anchors.fill: parent
                anchors.margins: 1
                widget: ui.kolor
                crop: true
                radius: Theme.radius
                opacity: 0.8
            }

            GridLayout {
                columns: label.upright ? 1 : 2
                columnSpacing: Theme.wide + Theme.tight
                rowSpacing: Theme.gap
                Layout.fillHeight: false

                LogoRecord { widget: ui.logo; size: label.upright ? 220 : 196; Layout.alignment: label.along }
                Stack {
                    spacing: 10

                    Heading { widget: ui.name_wytwornia; size: Theme.large; centered: label.upright }
                    Stars { widget: ui.level_studio_star; size: 30; Layout.alignment: label.along }
                    Line {
                        spacing: Theme.tight
                        Layout.alignment: label.along

                        Icon { name: "subscriptions"; size: 22 }
                        Caption { widget: ui.like; bold: true; wrapMode: Text.NoWrap; Layout.fillWidth: false }
                        Caption { text: "subscribers"; Layout.fillWidth: !label.upright }
                    }
                    ActionButton {
                        text: "LEVEL TASKS"
                        icon: "checklist"
                        restColor: Theme.selection
                        handler: ui.show_level_studio
                        Layout.alignment: label.along

                        // Standing, the name and stars are right above it; the arrow comes from below.
                        Landmark { name: "level tasks"; side: label.upright ? "below" : "" }
                    }
                }
            }
        }
        Line {
            Certification { badge: ui.GoldCds; text: "GOLD"; tone: Theme.gold; Layout.preferredWidth: 210 }
            Certification { badge: ui.PlatiniumCds; text: "PLATINUM"; tone: Theme.silver; Layout.preferredWidth: 230 }
            Certification {
                badge: ui.MultiPlatiniumCds; text: "MULTI-PLATINUM"; tone: Theme.ice; Layout.preferredWidth: 288
            }
        }
        // Room for the goal's own card, which lies over it.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 110
        }
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillWidth: false
        Layout.preferredWidth: 472

        Tile { text: "BANK"; icon: "account_balance"; tone: Theme.money; handler: ui.open_bank }
        Tile {
            text: "WORLDWIDE"; icon: "public"; tone: Theme.info; handler: ui.open_worldwide
            decoration: Landmark { name: "worldwide" }
        }
        Tile { text: "CHANNEL"; icon: "live_tv"; tone: Theme.highlight; handler: ui.ytpanel_on }
        Tile {
            text: "LAST YEAR"; icon: "insights"; tone: Theme.gold
            widget: ui.year_summary; handler: ui.open_year_summary
        }
    }
}
