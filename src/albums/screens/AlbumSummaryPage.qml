import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    id: root

    required property var page

    widget: page.self
    spacing: Theme.wide

    AlbumSleeve { cover: root.page.cover; size: 488 }
    Stack {
        spacing: Theme.tight

        Card {
            sunken: true
            spacing: 0
            glow: Theme.faded(Theme.hero, 0.7)
            Layout.fillHeight: true

            Caption { text: "EXPECTED RATING"; quiet: true; bold: true; centered: true }
            Figure { widget: root.page.RatingFinal; size: Theme.giant; centered: true }
            Line {
                spacing: 64
                Layout.alignment: Qt.AlignHCenter

                Dial { widget: root.page.SpeedFinal; caption: "SPEED"; size: 160 }
                Dial { widget: root.page.MarketingFinal; caption: "MARKETING"; size: 160 }
            }
        }
        Line {
            spacing: Theme.tight

            Card {
                sunken: true
                Layout.preferredHeight: 104

                Stat {
                    widget: root.page.total_cost
                    caption: "TOTAL COST"
                    icon: "payments"
                    tone: Theme.money
                    size: Theme.large
                }
            }
            Card {
                widget: root.page.patron
                sunken: true
                border.color: Theme.gold
                Layout.preferredHeight: 104

                Line {
                    spacing: 12

                    Picture { widget: root.page.Patronage_logo; size: 60 }
                    Stack {
                        spacing: 0

                        Caption { widget: root.page.Patronage_name; bold: true; single: true }
                        Caption { widget: root.page.Patronage_spec; tone: Theme.gold; single: true }
                    }
                }
            }
        }
    }
}
