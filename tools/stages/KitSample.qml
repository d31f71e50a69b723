import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Stack {
        anchors.fill: parent
        anchors.margins: Theme.gap

        Line {
            spacing: Theme.tight

            Tab { text: "LABEL"; icon: "album"; selected: true }
            Tab { text: "STUDIO"; icon: "mic" }
            Tab { text: "ALBUMS"; icon: "library_music"; side: true; selected: true }
            ActionButton { text: "LOCKED"; icon: "lock"; widget: ui.locked; handler: ui.open }
            Spacer {}
            Chip { widget: ui.cells; icon: "view_list" }
            Chip { widget: ui.echo; tone: Theme.money }
            IconButton { icon: "menu" }
        }

        Line {
            Layout.fillHeight: true

            Stack {
                Layout.preferredWidth: 640

                Card {
                    glow: Theme.hero

                    Line {
                        Picture { widget: ui.logo; size: 120 }
                        Stack {
                            spacing: Theme.tight

                            Figure { text: "NIGHT SHIFT RECORDS" }
                            Stars { source: "star/4" }
                            Caption { text: "2020 -      6.4M copies sold"; quiet: true }
                        }
                    }
                }
                Line {
                    Layout.fillHeight: true

                    Tile { text: "BANK"; icon: "account_balance"; tone: Theme.money; handler: ui.open }
                    Tile { text: "WORLDWIDE"; icon: "public"; tone: Theme.info }
                    Dial { widget: ui.skill; size: 130; draggable: true; tone: Theme.gold; caption: "MARKETING" }
                }
                Card {
                    Slider { widget: ui.budget; step: 1000 }
                    Line {
                        Field { widget: ui.name; placeholder: "Label name" }
                        Toggle { widget: ui.tutorial; text: "TUTORIAL" }
                    }
                }
            }

            RowList {
                widget: ui.rows
                Layout.preferredWidth: 600

                ListRow {
                    Cover { widget: cell.cover; size: 84 }
                    Stack {
                        spacing: Theme.tight

                        Heading { widget: cell.title; size: Theme.lead }
                        Stars { widget: cell.stars; size: 22 }
                    }
                    Heading { widget: cell.place; Layout.fillWidth: false }
                    Icon { name: "chevron_right"; color: Theme.quiet }
                }
            }
        }

        Line {
            Stat { icon: "album"; tone: Theme.gold; caption: "GOLD"; text: "5" }
            Bar { fraction: 0.7 }
            ActionButton { text: "NEXT ROUND"; icon: "skip_next"; primary: true; handler: ui.open }
        }
    }

    Dialog {
        widget: ui.dialog
        title: "NEW RELEASE"
        icon: "album"
        closeHandler: ui.close
        preferredWidth: 960
        above: Particles { anchors.fill: parent }

        Line {
            spacing: 2 * Theme.gap

            Cover { source: "covers/background/2"; size: 360 }
            Stack {
                Caption { text: "RATING"; quiet: true }
                Figure { text: "84 / 100"; size: Theme.huge }
                Stars { source: "star/8"; size: 36 }
                Line {
                    Dial { fraction: 0.88; text: "88"; caption: "RECORD"; tone: Theme.money }
                    Dial { fraction: 0.64; text: "64"; caption: "VIDEO"; tone: Theme.gold }
                    Dial { fraction: 0.79; text: "79"; caption: "LIVE" }
                }
            }
        }

        actions: ActionButton { text: "PUBLISH"; primary: true; handler: ui.close }
    }
}
