import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var goal: ui.ZadaniePanel
    readonly property color tone: Theme.colorOf(goal.self, Theme.info)
    // What was won, a blank line, and how much.
    readonly property var award: ui.AwardText.text.split("\n\n")

    component PromotedMark: Rectangle {
        property Widget widget

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.tight
        visible: widget.shown
        width: 44
        height: width
        radius: width / 2
        color: Theme.gold

        Icon { anchors.centerIn: parent; name: "campaign"; color: Theme.ink }
    }

    Deferred {
        widget: ui.panel

        Dialog {
            widget: ui.panel
            title: "CURRENT GOAL"
            icon: "flag"
            tone: root.tone
            preferredWidth: root.goal.NoGoals.shown ? 620 : 940
            closeHandler: ui.close
            actions: [
                ActionButton { visible: !root.goal.NoGoals.shown; text: "HELP"; icon: "help_outline"; handler: ui.HelpClick },
                ActionButton {
                    text: "TAKE REWARD"; icon: "redeem"; primary: true; widget: ui.TakeAwardButton; handler: ui.GetAward
                }
            ]

            EmptyNote { widget: root.goal.NoGoals; icon: "flag"; text: "A new goal comes at the end of the round." }
            Card {
                visible: !root.goal.NoGoals.shown
                sunken: true
                glow: Theme.faded(root.tone, 0.2)
                padding: Theme.wide

                Line {
                    spacing: 2 * Theme.gap

                    Picture { widget: ui.CelImage; size: 200; Layout.preferredWidth: 200 }
                    AlbumCover {
                        cover: ui.plyta

                        PromotedMark { widget: ui.cover_promote }
                    }
                    Cover {
                        visible: ui.video.shown
                        widget: ui.VideoBackground
                        size: 180
                        Layout.preferredWidth: 320
                        // Some tints are translucent, and nothing behind the cover may show through.
                        base: Theme.card
                        scrim: [[0, 0.35], [1, 0.35]]

                        Icon { anchors.centerIn: parent; name: "play_circle"; size: 64 }
                        CoverText { widget: ui.VideoArtist; x: 14; y: 12; width: 290; height: 32; size: Theme.lead }
                        CoverText { widget: ui.VideoTitle; x: 14; y: 124; width: parent.width - 28; height: 46; size: Theme.title }
                        PromotedMark { widget: ui.VideoPromoted }
                    }
                    Stack {
                        Figure { widget: root.goal.CelText; single: false }
                        Bar { widget: root.goal.progress; tone: root.tone; implicitHeight: 20 }
                        Heading { widget: root.goal.CurrentText; tone: root.tone }
                        Chip { widget: root.goal.Expires; icon: "schedule"; tone: root.tone }
                        Chip { widget: ui.TakeAwardButton; text: "COMPLETED"; icon: "check_circle"; tone: Theme.money }
                    }
                }
            }
        }
    }
    Deferred {
        widget: ui.HelpPanel

        Dialog {
            widget: ui.HelpPanel
            title: "HOW TO GET THERE"
            icon: "help_outline"
            tone: Theme.info
            preferredWidth: 720
            closeHandler: ui.close_help

            Caption { widget: ui.HelpText; size: Theme.lead; lineHeight: 1.15; Layout.bottomMargin: Theme.tight }
        }
    }
    Deferred {
        widget: ui.AwardPanel

        Dialog {
            widget: ui.AwardPanel
            titleWidget: ui.AwardHeadText
            icon: "redeem"
            tone: Theme.gold
            actions: ActionButton {
                text: "CONTINUE"; primary: true; closes: true; handler: ui.ExitAward
                // It lies over the take-reward button, so a double tap would close the reward unseen.
                available: ui.AwardPanel.alpha > 0.3 || ui.AwardPanel.closing
            }

            Card {
                glow: Theme.hero
                padding: Theme.wide

                Line {
                    spacing: 2 * Theme.gap

                    Picture { widget: ui.AwardImage; size: 220 }
                    Stack {
                        spacing: Theme.tight

                        Heading { text: root.award[0]; single: false }
                        Figure { text: root.award[1] ?? ""; size: Theme.giant; tone: Theme.money }
                    }
                }
            }
        }
    }
    Banner {
        widget: ui.GoldenTimeObj
        icon: "auto_awesome"

        Heading { widget: ui.GoldenTimeText; tone: Theme.gold }
    }
    Overlay {
        widget: ui.ParticleConfetti
        level: Theme.levelBanner
        modal: false

        Particles { anchors.fill: parent; widget: ui.ParticleConfetti }
    }
}
