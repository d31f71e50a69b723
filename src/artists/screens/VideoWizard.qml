import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "NEW VIDEO: " + ["ALBUM", "ALBUM", "BUDGET", "TRACK"][ui.progress.value]
    icon: "movie"
    closeHandler: ui.off
    preferredWidth: 1200
    preferredHeight: 690

    component Sleeve: Stack {
        property alias size: cover.size

        spacing: Theme.tight
        Layout.fillWidth: false
        Layout.fillHeight: false

        AlbumCover { id: cover; cover: ui.cover }
        Stars { widget: ui.star; size: cover.size / 11; Layout.alignment: Qt.AlignHCenter }
        Caption { widget: ui.release; quiet: true; centered: true }
    }

    Line {
        widget: ui.pages[0]
        Layout.fillHeight: true

        IconButton { icon: "chevron_left"; handler: ui.back_album; repeats: true }
        Sleeve { size: 380 }
        Stack {
            spacing: Theme.tight

            Card {
                sunken: true
                decoration: Picture { anchors.fill: parent; widget: ui.artists_background; crop: true; radius: Theme.radius; opacity: 0.4 }

                Heading { widget: ui.artists }
                Chip { widget: ui.clips; icon: "movie"; tone: Theme.gold }
            }
            Card {
                sunken: true
                Layout.fillHeight: true

                Caption { text: "TRACKS"; quiet: true }
                Scroller { Caption { widget: ui.tracklist } }
            }
        }
        IconButton { icon: "chevron_right"; handler: ui.next_album; repeats: true }
    }

    Card {
        widget: ui.pages[1]
        sunken: true
        glow: Theme.hero
        padding: Theme.wide
        Layout.fillHeight: true

        Spacer {}
        Line {
            spacing: 2 * Theme.wide
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            DialRing {
                segments: ui.Radial
                size: 250

                Badge { anchors.centerIn: parent; rotation: -parent.rotation; icon: "videocam"; tone: Theme.money; size: 200 }
            }
            Stack {
                spacing: Theme.tight
                Layout.fillHeight: false

                Caption { text: "VIDEO BUDGET ($)"; quiet: true }
                Figure { widget: ui.cost; size: Theme.giant; tone: Theme.money }
                Stars { widget: ui.budget_star; size: 48 }
            }
        }
        Spacer {}
        Caption { text: "A bigger budget raises the video's production value. It is paid when shooting starts."; quiet: true; centered: true }
        Slider { widget: ui.budget; step: 5000 }
    }

    Line {
        widget: ui.pages[2]
        spacing: Theme.wide
        Layout.fillHeight: true

        Stack {
            Layout.fillWidth: false
            Layout.fillHeight: false

            Sleeve { size: 260 }
            Chip { widget: ui.clips; icon: "movie"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
            Chip { text: "BUDGET: $" + ui.cost.text; tone: Theme.money; Layout.alignment: Qt.AlignHCenter }
        }
        Card {
            sunken: true
            spacing: 12
            Layout.fillHeight: true

            Stepper {
                backHandler: ui.back_track
                nextHandler: ui.next_track

                VideoStill { still: ui.preview; size: 290; Layout.alignment: Qt.AlignHCenter }
            }
            Heading { widget: ui.track_name; centered: true }
            Line {
                Spacer {}
                Stack {
                    spacing: 2
                    Layout.fillWidth: false

                    Caption { text: "Track quality"; quiet: true }
                    Stars { widget: ui.track_quality }
                }
                Spacer {}
                Picture { widget: ui.type_picture }
                Stack {
                    spacing: 2
                    Layout.fillWidth: false

                    Caption { widget: ui.type_name; quiet: true }
                    Stars { widget: ui.type_star }
                }
                Spacer {}
            }
        }
    }

    Line {
        spacing: Theme.wide

        StepButton { text: ui.pages[0].shown ? "CANCEL" : "BACK"; picture: ui.back_picture; handler: ui.back_step }
        Bar { widget: ui.progress }
        StepButton { text: ui.pages[2].shown ? "START VIDEO" : "NEXT"; picture: ui.forward_picture; handler: ui.next_step; primary: true }
    }
}
