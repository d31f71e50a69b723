import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Deferred {
    widget: ui.panel_summary

    Dialog {
        component Fact: Card {
            property alias icon: stat.icon
            property alias tone: stat.tone
            property alias figure: stat.widget

            sunken: true
            Layout.preferredWidth: 1

            Stat { id: stat; size: Theme.lead }
        }

        widget: ui.panel_summary
        title: "LAST YEAR"
        icon: "insights"
        tone: Theme.gold
        closeHandler: ui.summary_panel_off
        preferredWidth: 1180

        Line {
            spacing: Theme.wide

            Stack {
                visible: !ui.summary_plyta_empty.shown
                spacing: 12
                Layout.fillWidth: false

                AlbumCover { cover: ui.cover; size: 320 }
                Stars { widget: ui.Summary_Album_star; Layout.alignment: Qt.AlignHCenter }
                Stat { widget: ui.Summary_Album_totalsales; icon: "album"; caption: "COPIES SOLD" }
            }
            Card {
                widget: ui.summary_plyta_empty
                sunken: true
                Layout.fillWidth: false
                Layout.fillHeight: true
                Layout.preferredWidth: 320

                EmptyNote { icon: "album"; text: "No album to show for this year." }
            }
            Stack {
                Card {
                    sunken: true
                    glow: Theme.hero
                    padding: Theme.wide
                    Layout.fillHeight: true

                    Line {
                        spacing: Theme.wide

                        Picture { widget: ui.Summary_bonus_image; size: 140 }
                        Stack {
                            spacing: 0

                            Caption { text: "RATING"; quiet: true }
                            Heading { widget: ui.Summary_rating; size: Theme.giant }
                            Heading { widget: ui.Summary_bonus; size: Theme.lead }
                        }
                    }
                }
                Line {
                    Fact { figure: ui.Summary_AlbumReleased; icon: "library_music"; tone: Theme.violet }
                    Fact { figure: ui.Summary_sales; icon: "shopping_bag"; tone: Theme.info }
                }
                Line {
                    Fact { figure: ui.Summary_income; icon: "payments"; tone: Theme.money }
                    Fact { figure: ui.Summary_tax; icon: "receipt_long"; tone: Theme.orange }
                }
            }
        }
    }
}
