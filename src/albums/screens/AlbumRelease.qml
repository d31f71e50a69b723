import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    // A name over its stars.
    component Credit: Card {
        property alias name: name.widget
        property alias stars: stars.widget
        property alias picture: picture.source

        sunken: true
        padding: 12
        Layout.preferredWidth: 1

        Line {
            spacing: 12

            Picture { id: picture; size: 56; radius: 10 }
            Stack {
                spacing: 2

                Heading { id: name; size: Theme.lead }
                Stars { id: stars; size: 22 }
            }
        }
    }

    Dialog {
        id: dialog

        preferredWidth: 1200
        behind: [
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(Theme.toned(ui.Background2.color), 0.45) }
                    GradientStop { position: 1; color: Theme.faded(ui.Background.color, 0.12) }
                }
            }
        ]
        above: [
            Repeater {
                model: ui.Particles.length

                Particles {
                    required property int index

                    x: dialog.sheet.width * (index * 7 % 15 - 2) / 15
                    y: -23 * index
                    width: dialog.sheet.width / 3
                    height: dialog.sheet.height + 31 * index
                    widget: ui.Particles[index]
                    sparks: true
                    tone: Theme.festive[index % Theme.festive.length]
                    count: 7
                }
            },
            Repeater {
                model: ui.CashParticle.length

                Particles {
                    required property int index

                    anchors.fill: parent
                    anchors.leftMargin: -53 * index
                    anchors.topMargin: -110 * index
                    widget: ui.CashParticle[index]
                    sparks: true
                    tone: Theme.money
                }
            },
            Particles { anchors.fill: parent; widget: ui.ParticleConffetii; count: 90 }
        ]

        Line {
            spacing: 36

            AlbumSleeve {
                cover: ui.cover
                size: 440
                pulled: 0.08 + 0.12 * ui.slider_procent.fraction
                Layout.preferredWidth: 528

                // The first sales pass over the picture for a moment, so that they do not stand as a second figure
                // beside the count below.
                Card {
                    widget: ui.PlytaCompilationSoldMessage
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    verticalPadding: Theme.tight
                    glow: Theme.faded(Theme.money, 0.25)
                    border.color: Theme.money

                    Figure { widget: ui.PlytaCompilationSold; size: Theme.title }
                }
            }
            Stack {
                spacing: Theme.tight

                Line {
                    Caption { text: "RATING"; quiet: true; bold: true; Layout.minimumHeight: 36 }
                    Chip {
                        widget: ui.ConcertVideoMessage
                        text: "Music Videos and Concert Tours available!"
                        icon: "lock_open"
                        tone: Theme.gold
                        opacity: widget.alpha
                    }
                    Chip {
                        widget: ui.PromotedIcon
                        visible: widget.shown && !ui.ConcertVideoMessage.shown
                        text: "PROMOTED"
                        icon: "campaign"
                        tone: Theme.orange
                    }
                }
                Figure { widget: ui.ocena; size: Theme.giant; tone: ui.DOL.shown ? Theme.text : Theme.quiet }
                Stars { widget: ui.star; size: 48 }
                Spacer {}
                QualityRings { rings: ui.rings; size: 164 }
            }
        }
        Line {
            spacing: Theme.tight

            Credit { name: ui.wykonawca; stars: ui.wykonawca_star; picture: "Artysci/1" }
            Credit { name: ui.producent; stars: ui.producent_star; picture: "Artysci/2" }
            Credit { name: ui.studio; stars: ui.studio_star; picture: ui.StudioGenre.sprite }
        }
        Line {
            Layout.minimumHeight: 68

            Badge { icon: "shopping_bag"; tone: Theme.money; size: 56 }
            Heading {
                widget: ui.SoldText
                tone: Theme.money
                single: false
                lineHeight: 0.95
                Layout.fillWidth: false
                Layout.preferredWidth: 190
            }
            Badge { icon: "payments"; tone: Theme.quiet; size: 56 }
            Caption { widget: ui.Budget; bold: true; Layout.fillWidth: false; Layout.preferredWidth: 150 }
            Bar { widget: ui.slider_procent; tone: Theme.gold; implicitHeight: 16 }
            Spacer { visible: ui.DOL.shown }
            ActionButton {
                widget: ui.DOL
                text: "CLOSE"
                primary: true
                closes: true
                handler: ui.Panel_PlytaCompilation_OFF
            }
        }
    }
}
