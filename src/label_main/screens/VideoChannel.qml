import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    // The game writes these as a caption, a line break and the figure.
    component Total: Card {
        id: total

        property Widget source
        property alias icon: badge.icon
        property alias tone: badge.tone
        readonly property var lines: source.text.split("\n")

        sunken: true
        Layout.preferredWidth: 1

        Line {
            Badge { id: badge; size: 72 }
            Stack {
                spacing: 0

                Caption { text: total.lines[0]; quiet: true }
                Figure { text: total.lines[1] ?? "" }
            }
        }
    }
    component Offer: Card {
        sunken: true
        padding: Theme.wide
        spacing: 12
        Layout.preferredWidth: 1
    }

    Deferred {
        widget: ui.yt_panel

        Dialog {
            widget: ui.yt_panel
            title: "VIDEO CHANNEL"
            icon: "live_tv"
            preferredWidth: 900
            closeHandler: ui.ytpanel_off

            Card {
                glow: Theme.hero
                sunken: true

                Line {
                    LogoRecord { widget: ui.logo; size: 96 }
                    Figure { widget: ui.name }
                }
            }
            Line {
                Total { source: ui.yt_views; icon: "visibility"; tone: Theme.info }
                Total { source: ui.yt_subs; icon: "subscriptions" }
            }
            Line {
                Offer {
                    Caption { text: "EARNINGS"; quiet: true; bold: true }
                    Figure { widget: ui.yt_cash; tone: Theme.money }
                    ActionButton {
                        text: "WITHDRAW"; icon: "payments"; widget: ui.yt_withdraw; handler: ui.cash_withdraw
                        Layout.fillWidth: true
                    }
                }
                Offer {
                    Caption { text: "WIN NEW SUBSCRIBERS"; quiet: true; bold: true }
                    Figure { widget: ui.yt_cost_promote }
                    ActionButton {
                        text: "PROMOTE"
                        icon: "campaign"
                        primary: true
                        widget: ui.yt_promote
                        handler: ui.yt_promote_button
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
    Deferred {
        widget: ui.sliderPROMOTE

        Dialog {
            widget: ui.sliderPROMOTE
            title: "CHANNEL PROMOTION"
            icon: "campaign"
            preferredWidth: 680
            above: [
                Particles { anchors.fill: parent; widget: ui.ParticleYT; sparks: true; tone: Theme.highlight },
                Particles { anchors.fill: parent; widget: ui.ParticleYT_Boost; sparks: true; tone: Theme.gold; count: 40 },
                Particles { anchors.fill: parent; widget: ui.ParticleYT_BIG }
            ]

            Badge { icon: "subscriptions"; size: 130; Layout.alignment: Qt.AlignHCenter }
            Figure { widget: ui.slider_newytsubs; size: Theme.huge; tone: Theme.money; centered: true }
            Caption { widget: ui.slider_currentytsubs; size: Theme.lead; bold: true; centered: true }
            Bar { widget: ui.yt_slider_procent; tone: Theme.highlight; implicitHeight: 20 }
            ActionButton {
                text: "TAP TO BOOST"
                icon: "rocket_launch"
                primary: true
                handler: ui.Booster
                repeats: true
                Layout.fillWidth: true
                Layout.preferredHeight: 96
            }
        }
    }
    Banner {
        widget: ui.CashPlus
        icon: "payments"
        tone: Theme.money

        Figure { widget: ui.CashPlusText; tone: Theme.money }
    }
    Particles { anchors.fill: parent; widget: ui.ParticleCash; sparks: true; tone: Theme.money; count: 50 }
}
