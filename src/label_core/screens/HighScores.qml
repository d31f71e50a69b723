import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property string page: ui.highscore.text + ui.highscore2.text
    // A reply of one line is a notice, not a ranking.
    readonly property bool ranked: page.includes("\n")

    Deferred {
        widget: ui.highscores

        Dialog {
            widget: ui.highscores
            title: "HIGH SCORES"
            icon: "emoji_events"
            tone: Theme.gold
            closeHandler: ui.HighscoreOFF
            full: true
            behind: Particles { anchors.fill: parent; widget: ui.Particle_3; sparks: true; tone: Theme.gold }

            Line {
                Layout.fillHeight: true

                Stack {
                    spacing: Theme.tight
                    Layout.fillWidth: false
                    Layout.preferredWidth: 260

                    Card {
                        sunken: true
                        glow: Theme.hero
                        Layout.fillHeight: true

                        Spacer {}
                        Picture { widget: ui.HighscoreImage; size: 150; Layout.alignment: Qt.AlignHCenter }
                        Figure { widget: ui.DecadeSelectedText; centered: true }
                        Spacer {}
                    }
                    Repeater {
                        model: ["2020", "2000s", "1990s"]

                        Tab {
                            required property int index
                            required property string modelData

                            text: modelData
                            icon: "calendar_month"
                            side: true
                            widget: ui.HighscoreDecade[index]
                            handler: ui.SelectDecade
                            argument: index
                            Layout.fillWidth: true
                        }
                    }
                }

                Stack {
                    Line {
                        spacing: Theme.tight

                        Repeater {
                            model: [["LABELS", "business"], ["ALBUMS", "album"], ["VIDEOS", "movie"], ["STREAMS", "headphones"]]

                            Tab {
                                required property int index
                                required property var modelData

                                text: modelData[0]
                                icon: modelData[1]
                                widget: ui.tabs[index]
                                handler: ui.select_tab
                                argument: index
                                Layout.fillWidth: true
                            }
                        }
                    }

                    Scroller {
                        visible: root.ranked
                        scrollbar: ui.scroll

                        LiveRepeater {
                            model: root.page.split("\n\n")

                            Card {
                                id: entry

                                required property string modelData
                                readonly property int firstBreak: (modelData + "\n").indexOf("\n")

                                sunken: true
                                spacing: 2
                                verticalPadding: 10

                                Caption { text: entry.modelData.slice(0, entry.firstBreak); bold: true }
                                Caption { text: entry.modelData.slice(entry.firstBreak + 1); quiet: true }
                            }
                        }
                    }
                    Item {
                        visible: !root.ranked
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        EmptyNote { anchors.centerIn: parent; width: parent.width; icon: "leaderboard"; text: root.page || "Loading..." }
                    }

                    Stepper {
                        backWidget: ui.HighscoreBackButton
                        backHandler: ui.BackHighScore
                        nextWidget: ui.HighscoreNextButton
                        nextHandler: ui.NextHighScore
                        Layout.fillWidth: false
                        Layout.preferredWidth: 280
                        Layout.alignment: Qt.AlignRight

                        Heading { widget: ui.page_number; size: Theme.lead; centered: true }
                    }
                }
            }
        }
    }
}
