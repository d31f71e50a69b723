import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.Panel

        Dialog {
            widget: ui.Panel
            title: "ACHIEVEMENTS"
            icon: "emoji_events"
            tone: Theme.gold
            full: true
            closeHandler: ui.Exit
            above: [
                Particles { anchors.fill: parent; widget: ui.ParticleScore },
                Particles { anchors.fill: parent; widget: ui.ParticleCash; sparks: true; tone: Theme.money }
            ]

            Line {
                Layout.fillHeight: true

                Card {
                    glow: Theme.hero
                    padding: Theme.wide
                    Layout.fillWidth: false
                    Layout.fillHeight: true
                    Layout.preferredWidth: 280

                    Dial { widget: ui.won; size: 210; tone: Theme.gold; caption: "UNLOCKED"; Layout.alignment: Qt.AlignCenter }
                    Stack {
                        spacing: Theme.tight
                        Layout.fillHeight: false

                        Badge { icon: "military_tech"; tone: Theme.gold; size: 88; Layout.alignment: Qt.AlignHCenter }
                        Figure { widget: ui.score; size: Theme.huge; tone: Theme.gold; centered: true }
                        Caption { text: "ACHIEVEMENT SCORE"; quiet: true; centered: true }
                    }
                }
                RowList {
                    widget: ui.rows
                    scrollbar: ui.scrool

                    ListRow {
                        id: row

                        readonly property bool collected: !cell.AchievementCollect.shown
                        readonly property bool waiting: cell.AchievementCollect.interactable

                        handler: null
                        sunken: true
                        glow: waiting ? Theme.faded(Theme.gold, 0.2) : Theme.none

                        Badge {
                            icon: row.collected || row.waiting ? "emoji_events" : "lock"
                            tone: row.collected || row.waiting ? Theme.gold : Theme.quiet
                            size: 52
                        }
                        Stack {
                            spacing: 2

                            Caption { widget: cell.Achievement; bold: true; single: true }
                            Caption { widget: cell.reward; quiet: true; tone: row.collected ? Theme.quiet : Theme.money }
                        }
                        // A row shows either the round it was won in or the button that collects it: each is built
                        // the first time that the row shows it.
                        Later {
                            shown: cell.AchievementRound.shown && cell.AchievementRound.text !== ""

                            sourceComponent: Chip { widget: cell.AchievementRound; icon: "check"; tone: Theme.money }
                        }
                        Later {
                            shown: cell.AchievementCollect.shown
                            Layout.rightMargin: -Theme.tight

                            sourceComponent: ActionButton {
                                text: "COLLECT"
                                widget: cell.AchievementCollect
                                handler: cell.tap
                                restColor: Theme.accent
                            }
                        }
                    }
                }
            }
        }
    }
    Banner {
        widget: ui.CashPlus
        icon: "payments"
        tone: Theme.money
        topMargin: Theme.gap

        Figure { widget: ui.CashPlusText; tone: Theme.money }
    }
    Banner {
        widget: ui.ScorePlus
        topMargin: ui.CashPlus.shown ? 120 : Theme.gap

        Heading { widget: ui.ScorePlusText; tone: Theme.gold; centered: true }
    }
}
