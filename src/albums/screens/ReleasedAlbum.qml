import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        preferredWidth: 1160
        title: ui.cover.cover_title.text
        icon: "album"
        closeHandler: ui.InfoPlytaOFF
        actions: [
            ActionButton { text: "SUBMIT FOR AWARDS"; icon: "emoji_events"; widget: ui.AddAwardButton; handler: ui.AddAwardss },
            ActionButton {
                id: promote

                text: ui.promotecost.text; icon: "campaign"; primary: true
                widget: ui.PromoteButton; handler: ui.PromoteAlbumMethod
            }
        ]

        // The guide speaks of promoting the album while it shows.
        Subject { item: promote }
        Line {
            spacing: Theme.wide

            Stack {
                Layout.fillWidth: false
                Layout.preferredWidth: sleeve.implicitWidth
                Layout.alignment: Qt.AlignTop

                AlbumSleeve { id: sleeve; cover: ui.cover; size: 370 }
                Caption { widget: ui.wykonawca; bold: true }
            }
            Stack {
                Line {
                    Stack {
                        spacing: 0

                        Caption { text: "RATING"; quiet: true }
                        Figure { widget: ui.ocena; size: Theme.giant; Layout.preferredHeight: 92 }
                        Stars { widget: ui.star; size: 26 }
                    }
                    QualityRings { rings: ui.rings; size: 100; spacing: Theme.gap }
                }
                Card {
                    sunken: true

                    Line {
                        Stat { widget: ui.sprzedanych; caption: "COPIES SOLD"; icon: "album"; tone: Theme.info }
                        Stat { widget: ui.popularity; caption: "POPULARITY"; icon: "whatshot"; tone: Theme.orange }
                        Stat {
                            widget: ui.profit; caption: "PROFIT"; icon: "payments"
                            tone: widget.text.startsWith("-") ? Theme.danger : Theme.money
                        }
                    }
                }
                Line {
                    Layout.preferredHeight: 56

                    CertificationDisc { widget: ui.goldcd; color: Theme.gold; size: 56 }
                    CertificationDisc { widget: ui.platinumcd; color: Theme.silver; size: 56 }
                    CertificationDisc { widget: ui.diamondcd; color: Theme.ice; size: 56 }
                    Chip { widget: ui.ReleaseDate; text: ui.release_date.text; icon: "event" }
                    Chip { widget: ui.PromoteIcon; text: "PROMOTED"; icon: "campaign"; tone: Theme.orange }
                    Spacer {}
                }
                Card {
                    sunken: true
                    verticalPadding: Theme.tight
                    Layout.fillHeight: true

                    Line {
                        Layout.fillHeight: true

                        Badge { icon: "emoji_events"; tone: Theme.gold; size: 52 }
                        Caption { text: ui.awards.text.trim().replace(/\n/g, "  ·  "); bold: true }
                    }
                }
            }
        }
    }
    Slot { anchors.fill: parent; widget: ui.AddAward }
}
