import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        title: "STUDIO GENRE"
        icon: "equalizer"
        closeHandler: ui.studio_close
        preferredWidth: 1160

        GridLayout {
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: ui.genres.length

                Card {
                    id: card

                    required property int index
                    readonly property var entry: ui.genres[index]

                    sunken: true
                    selected: entry.mark.shown
                    handler: ui.select
                    argument: index + 1
                    spacing: Theme.gap
                    Layout.preferredWidth: 1

                    Line {
                        Picture { source: "MusicGenre/" + (card.index + 1); size: 88 }
                        Stack {
                            spacing: Theme.tight

                            GenreHeading { genre: card.index + 1 }
                            Stars { widget: card.entry.ImproveImage; size: 21 }
                        }
                    }
                    ActionButton {
                        widget: card.entry.ImproveText
                        handler: ui.Improve
                        argument: card.argument
                        Layout.fillWidth: true
                    }
                }
            }
        }
        Caption {
            text: "Accepting retunes devices and engineers to the genre's quality. A new genre needs a new engineer."
            quiet: true
        }
        Line {
            Picture { widget: ui.Genre; size: 60 }
            Stack {
                spacing: 4
                Layout.fillWidth: false

                Caption { text: "YOUR STUDIO NOW"; quiet: true; single: true }
                Stars { widget: ui.Star }
            }
            Heading { widget: ui.cost; tone: Theme.money; horizontalAlignment: Text.AlignRight }
            ActionButton { text: "ACCEPT"; icon: "check"; primary: true; handler: ui.accept }
        }
    }

    Banner {
        widget: ui.GoalCompletedMessage
        icon: "flag"

        Heading { text: "GOAL COMPLETED!"; tone: Theme.gold }
    }
}
