import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Deferred {
    widget: ui.VideoProdInfoPanel

    Dialog {
        widget: ui.VideoProdInfoPanel
        title: "VIDEO IN PRODUCTION"
        icon: "movie"
        preferredWidth: 920
        closeHandler: ui.VideoProdShowOFF

        Line {
            spacing: Theme.wide

            Cover {
                widget: ui.picture
                implicitWidth: 440
                implicitHeight: 280

                Rectangle {
                    anchors.centerIn: parent
                    width: 88
                    height: 88
                    radius: 44
                    color: Theme.scrim

                    Icon { anchors.centerIn: parent; name: "videocam"; size: 48 }
                }
            }
            Stack {
                spacing: Theme.tight

                Chip { widget: ui.VideoProd_type; tone: Theme.highlight }
                Heading { widget: ui.VideoProd_title; single: false }
                Caption { widget: ui.VideoProd_name; tone: Theme.quiet; single: true }
                Caption { text: "DIRECTOR'S SKILLS"; quiet: true; bold: true; Layout.topMargin: Theme.tight }
                DirectorSkillPair { skills: ui.skills }
            }
        }
        MonthsBar { widget: ui.videoprogress3 }
    }
}
