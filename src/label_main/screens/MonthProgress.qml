import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Notice: Card {
        id: notice

        default property alias lines: lines.data
        property alias icon: badge.icon
        property alias tone: badge.tone

        glow: Theme.faded(tone, 0.14)
        Layout.fillHeight: true
        Layout.maximumWidth: 620
        content: Line {
            Badge { id: badge; size: 56 }
            Stack { id: lines; spacing: 2 }
        }
    }

    Deferred {
        widget: ui.NewRoundPanel

        Overlay {
            widget: ui.NewRoundPanel
            level: Theme.levelProgress

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.mix(Theme.backdropTop, Theme.hero, 0.45) }
                    GradientStop { position: 1; color: Theme.backdrop }
                }
            }
            Particles { anchors.fill: parent; sparks: true }

            Stack {
                id: progress

                anchors.centerIn: parent
                width: 1120
                spacing: 1.5 * Theme.wide

                // A second banner of the month, as a level reached beside a payment, goes above or below the round's
                // news rather than over its tip.
                KeepClear { item: progress }

                Line {
                    spacing: 2 * Theme.wide

                    LogoRecord { widget: ui.logo; size: 280; rotation: 720 * ui.slider_procent.fraction }
                    Stack {
                        Heading { widget: ui.showTextObjtext; size: Theme.huge }
                        Caption { widget: ui.cytat; size: Theme.title; fit: true; Layout.preferredHeight: 120 }
                        Bar { widget: ui.slider_procent; tone: Theme.accent; implicitHeight: 18 }
                    }
                }
                Line {
                    Layout.alignment: Qt.AlignHCenter

                    Notice {
                        widget: ui.CostWytworniaObj
                        icon: "payments"
                        tone: Theme.danger

                        Heading { widget: ui.NewRoundCost; tone: Theme.danger }
                        Caption { text: "RUNNING COSTS"; quiet: true }
                    }
                    Notice {
                        widget: ui.TaxObject
                        icon: "receipt_long"
                        tone: Theme.orange

                        Heading { widget: ui.TaxObjectText }
                        Caption { text: "DUE AT THE YEAR'S END"; quiet: true }
                    }
                    Notice {
                        widget: ui.GrammyMessage
                        icon: "emoji_events"
                        tone: Theme.gold

                        Heading { widget: ui.GrammyText; size: Theme.lead; tone: Theme.gold }
                        Caption { text: "AWARD CEREMONY"; quiet: true }
                    }
                }
                Notice {
                    widget: ui.showTextObj_auction
                    icon: "gavel"
                    tone: Theme.violet
                    Layout.maximumWidth: Infinity

                    Line {
                        Caption { widget: ui.showTextObjtext_auction2_auction; bold: true }
                        Heading {
                            widget: ui.showTextObjtext_auction
                            size: Theme.lead
                            tone: Theme.violet
                            Layout.fillWidth: false
                            Layout.preferredWidth: 260
                        }
                    }
                }
            }
        }
    }

    Banner {
        widget: ui.showTextObj2A
        icon: "celebration"
        topMargin: Theme.gap
        confetti: true

        Line {
            Heading { widget: ui.showTextObj2TextA }
            Picture { widget: ui.showTextObj2imgA; size: 56 }
        }
    }
}
