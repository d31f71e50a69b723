import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    titleWidget: ui.LabelName
    preferredWidth: 1020
    closeHandler: ui.exit_level_studio
    actions: [
        IconButton { icon: "help_outline"; handler: ui.Help7 },
        ActionButton { text: "SCORE DETAILS"; icon: "leaderboard"; primary: true; handler: ui.OpenStats }
    ]

    Line {
        spacing: Theme.wide

        Card {
            sunken: true
            glow: Theme.faded(ui.background1.color, 0.5 * ui.background1.color.a)
            padding: Theme.wide
            spacing: Theme.gap
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 380

            DialledLogo { dials: ui.Radial; logo: ui.LabelLogo; Layout.alignment: Qt.AlignHCenter }
            Stars { widget: ui.LabelStar; size: 30; Layout.alignment: Qt.AlignHCenter }
            Heading { widget: ui.LabelRep; centered: true }
        }
        Stack {
            id: tasks

            spacing: Theme.tight
            Layout.fillHeight: true

            Subject { item: tasks }
            Caption { visible: !ui.CompletedAll.shown; text: "TASKS FOR THE NEXT LEVEL"; quiet: true; bold: true }
            Repeater {
                model: ui.Task.length

                Card {
                    required property int index
                    readonly property var task: ui.Task[index]

                    widget: task.self
                    sunken: true
                    verticalPadding: Theme.tight
                    Layout.fillHeight: true
                    Layout.preferredHeight: 80

                    Line {
                        Picture { widget: task.TaskImage; size: 56 }
                        Caption {
                            widget: task.TaskText
                            size: Theme.lead
                            bold: true
                            fit: true
                            Layout.preferredHeight: 64
                        }
                    }
                }
            }
            Card {
                widget: ui.CompletedAll
                sunken: true
                glow: Theme.faded(Theme.gold, 0.2)
                Layout.fillHeight: true

                Spacer {}
                Badge { icon: "military_tech"; tone: Theme.gold; size: 150; Layout.alignment: Qt.AlignHCenter }
                Figure { text: "TOP LEVEL REACHED"; tone: Theme.gold; centered: true }
                Caption { text: "Your label has completed every task."; tone: Theme.quiet; centered: true }
                Spacer {}
            }
        }
    }
}
