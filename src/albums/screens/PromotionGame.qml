import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    // An upright fader with its window marked, and a lamp and a push button above it. The button stays clear of the
    // bottom corner, where the album's own PROMOTE lies once the game is over, so late taps cannot buy another round.
    component Fader: Stack {
        id: fader

        required property Widget aim
        required property Widget lamp
        property alias handler: push.handler
        property alias landmark: mark.name
        readonly property bool lit: lamp.color.g > 0.5

        spacing: Theme.tight
        Layout.fillWidth: false

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: fader.lamp.color
            border.color: fader.lit ? Theme.money : Theme.raised
            border.width: 4
            Layout.alignment: Qt.AlignHCenter
        }
        IconButton { id: push; icon: "arrow_upward"; restColor: Theme.money; implicitWidth: 132; implicitHeight: 92; repeats: true }
        Rectangle {
            radius: Theme.controlRadius
            color: Theme.well
            border.color: Theme.border
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                anchors.fill: parent
                anchors.topMargin: Theme.gap
                anchors.bottomMargin: Theme.gap

                Rectangle { anchors.centerIn: parent; width: 8; height: parent.height; radius: 4; color: Theme.raised }
                // The black window that the red bar must be kept in, as the tutorial tells it, rimmed green while it is.
                Rectangle {
                    y: parent.height * 0.335
                    width: parent.width
                    height: parent.height * 0.09
                    color: Theme.black
                    border.color: fader.lit ? Theme.money : Theme.quiet
                    border.width: 3

                    Landmark { id: mark }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * (1 - fader.aim.fraction) - height / 2
                    width: 84
                    height: 14
                    radius: 7
                    color: Theme.accent

                    Behavior on y { enabled: Theme.animated; NumberAnimation { duration: 90 } }
                }
            }
        }
    }

    full: true
    title: "PROMOTION: KEEP THE RED BARS IN THE BLACK"
    icon: "campaign"
    tone: Theme.orange
    above: [
        Particles { anchors.fill: parent; widget: ui.PromoteParticle; sparks: true; tone: Theme.orange; count: 14 },
        Particles { anchors.fill: parent; widget: ui.BonusParticles }
    ]

    Bar { widget: ui.Slider1; tone: Theme.orange }
    Line {
        spacing: Theme.wide
        Layout.fillHeight: true

        Fader { aim: ui.Slider2; lamp: ui.check1; handler: ui.add1 }
        Stack {
            Layout.fillWidth: false
            Layout.preferredWidth: 320

            AlbumCover { cover: ui.cover; size: 320 }
            TrackSheet { cover: ui.cover; tracks: ui.tracklist }
        }
        Stack {
            Card {
                sunken: true
                glow: Theme.faded(Theme.orange, 0.18)
                padding: Theme.wide
                Layout.fillHeight: true

                Line {
                    spacing: Theme.wide
                    Layout.fillHeight: true

                    Stack {
                        spacing: 0

                        Caption { text: "POPULARITY"; quiet: true }
                        Figure { widget: ui.promote; size: Theme.giant; tone: Theme.orange }
                        Bar { fraction: Math.min(1, Number(ui.popularityplyta.text) / 100); tone: Theme.orange }
                    }
                    Dial {
                        widget: ui.BonusSlider; size: 190; tone: Theme.money; caption: "HITS TO BONUS"
                        text: widget.value + " / " + widget.maximum
                    }
                }
                Line {
                    Layout.preferredHeight: 84

                    Chip { widget: ui.PromotedIcon; text: "PROMOTED"; icon: "campaign"; tone: Theme.orange }
                    Heading { visible: ui.ShowNewBonus.shown; text: ui.ShowNewBonusText.text; tone: Theme.gold; centered: true }
                }
                Heading { widget: ui.PopularityCost; size: Theme.lead; tone: Theme.money }
            }
            Card {
                sunken: true

                Line {
                    Icon { name: "format_quote"; size: 44; color: Theme.violet }
                    Caption { widget: ui.cytat; font.italic: true }
                }
            }
        }
        Fader { aim: ui.Slider1right; lamp: ui.check2; handler: ui.add2; landmark: "fader" }
    }
}
