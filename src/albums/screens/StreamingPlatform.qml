import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Audience: Line {
        property alias total: stat.widget
        property alias caption: stat.caption
        property alias icon: stat.icon
        property alias tone: stat.tone
        property alias lastRound: chip.widget

        Stat { id: stat }
        Chip { id: chip; tone: stat.tone }
    }
    component View: ColoredTab {
        Layout.preferredWidth: 1
    }

    Deferred { widget: ui.Panel_OpenSpotify; StreamingPurchase {} }

    Deferred {
        widget: ui.platform

        Dialog {
            widget: ui.platform
            full: true
            title: "STREAMING"
            icon: "graphic_eq"
            tone: Theme.money
            closeHandler: ui.Exit
            above: Particles { anchors.fill: parent; widget: ui.ParticleConffeti }

            Line {
                Layout.fillHeight: true

                Stack {
                    spacing: Theme.tight
                    Layout.fillWidth: false
                    Layout.preferredWidth: 430

                    Card {
                        sunken: true
                        glow: Theme.faded(Theme.hero, 0.7)
                        Layout.fillHeight: true

                        Audience { total: ui.streams; lastRound: ui.LastRoundStream; caption: "STREAMS"; icon: "play_arrow"; tone: Theme.ice }
                        Audience { total: ui.Listeners; lastRound: ui.LastRoundListeners; caption: "LISTENERS"; icon: "headphones"; tone: Theme.violet }
                        Audience { total: ui.followers; lastRound: ui.LastRoundFollowers; caption: "FOLLOWERS"; icon: "favorite"; tone: Theme.highlight }
                    }
                    Card {
                        sunken: true
                        verticalPadding: 12

                        Line {
                            Stat { widget: ui.earnings; caption: "EARNINGS"; icon: "payments"; tone: Theme.money }
                            Stat { widget: ui.PaymentDate; caption: "NEXT PAYMENT"; size: Theme.lead }
                        }
                    }
                    Card {
                        sunken: true
                        verticalPadding: 12

                        Line {
                            Caption { text: "BUDGET"; quiet: true }
                            Heading { widget: ui.budget; size: Theme.lead; Layout.fillWidth: false }
                        }
                        Slider { widget: ui.SliderBudget; step: 12500; tone: Theme.money }
                    }
                    Line {
                        Stat { widget: ui.Level; caption: "LEVEL"; icon: "trending_up"; tone: Theme.gold }
                        ActionButton { text: ui.ImproveText.text; primary: true; handler: ui.ImproveLevel }
                    }
                }
                Stack {
                    spacing: Theme.tight

                    Line {
                        spacing: Theme.tight

                        View { text: "TRACKS"; widget: ui.tabs[0]; handler: ui.SelectButton1 }
                        View { text: "ALBUMS"; widget: ui.tabs[1]; handler: ui.SelectButton2 }
                        View { text: "CHARTS"; widget: ui.tabs[2]; handler: ui.SelectButton3 }
                        ActionButton { text: ui.HeadText.text; icon: "swap_horiz"; handler: ui.ChangeSelect; implicitWidth: 220 }
                    }
                    Card {
                        visible: ui.tabs[1].on
                        glow: Theme.faded(Theme.hero, 0.7)
                        padding: Theme.tight

                        Stepper {
                            backWidget: ui.BackAlbumButton
                            backHandler: ui.BackAlbum
                            nextWidget: ui.NextAlbumButton
                            nextHandler: ui.NextAlbum

                            Line {
                                AlbumCover { cover: ui.cover; size: 150 }
                                Stack {
                                    spacing: Theme.tight

                                    Heading { text: ui.cover.cover_title.text }
                                    Stars { widget: ui.star; Layout.fillWidth: true }
                                    Caption { widget: ui.release_date; quiet: true }
                                    Caption { widget: ui.TracksStreamsText; bold: true; single: true }
                                }
                            }
                        }
                    }
                    Card {
                        visible: ui.tabs[2].on
                        glow: Theme.faded(Theme.hero, 0.7)

                        Line {
                            Caption { text: "YOUR TRACKS\nIN THE TOP 20"; quiet: true }
                            Heading { widget: ui.TopLastRoundText; size: Theme.lead }
                            Heading { widget: ui.CurrentTopText; size: Theme.lead }
                            Chip { widget: ui.ScoreCountText; icon: "star"; tone: Theme.gold }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Scroller {
                            anchors.fill: parent
                            visible: ui.BoxOffice.shown
                            scrollbar: ui.scrool
                            spacing: 6

                            Repeater { model: ui.rows; ChartRow {} }
                        }
                        EmptyNote {
                            anchors.centerIn: parent
                            width: 460
                            widget: ui.SpotifyMessage
                            icon: "queue_music"
                            text: "Nothing is streaming yet. Release an album, and its tracks appear here."
                        }
                    }
                }
            }
        }
    }
}
