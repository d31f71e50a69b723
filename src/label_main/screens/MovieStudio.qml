import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    Line {
        spacing: 12
        Layout.fillHeight: true

        Repeater {
            model: ui.types.length

            Card {
                id: kind

                required property int index

                handler: ui.VideoTypePanelInfo
                argument: index
                padding: 12
                spacing: 12
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                Spacer {}
                // A tall screen gives the icon the room, as far as the card is wide.
                Picture {
                    source: "VideoTypes/" + (kind.index + 1)
                    size: Math.max(136, Math.min(kind.width - 2 * Theme.gap, kind.height - 170))
                    Layout.alignment: Qt.AlignHCenter
                }
                Caption { widget: ui.types[index].name; bold: true; centered: true; single: true }
                Stars { widget: ui.types[index].starType; size: 16; Layout.alignment: Qt.AlignHCenter }
                Spacer {}
            }
        }
    }
    Card {
        widget: ui.DirectorUsePanel
        handler: ui.Director
        padding: Theme.wide
        glow: Theme.hero
        Layout.preferredHeight: 190

        Line {
            spacing: Theme.wide

            Badge { icon: "movie_filter"; tone: Theme.gold; size: 112 }
            Stack {
                spacing: Theme.tight

                Caption { text: "DIRECTOR"; quiet: true; bold: true }
                Heading { widget: ui.director_name }
                MonthsBar { widget: ui.videoprogress1 }
            }
            DirectorSkillPair { skills: ui.skills; Layout.fillWidth: false }
        }
    }
    Card {
        widget: ui.DirectorDontUsePanel
        padding: Theme.wide
        Layout.preferredHeight: 190

        Line {
            spacing: Theme.wide

            Badge { icon: "chair_alt"; tone: Theme.quiet; size: 112 }
            Stack {
                spacing: Theme.tight

                Heading { text: "NO DIRECTOR" }
                Caption {
                    text: "A director with the right skills makes a better video."
                    tone: Theme.quiet
                    single: true
                }
                MonthsBar { widget: ui.videoprogress2 }
            }
            ActionButton { text: "HIRE DIRECTOR"; icon: "person_add"; primary: true; handler: ui.Director }
        }
    }
}
