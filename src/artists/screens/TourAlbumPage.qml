import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    id: root

    readonly property var step: ui.album_step

    widget: step.self

    IconButton { icon: "chevron_left"; handler: ui.back_album; repeats: true }
    Stack {
        spacing: Theme.tight
        Layout.fillWidth: false
        Layout.fillHeight: false

        AlbumCover { cover: root.step.cover; size: 340 }
        Stars { widget: root.step.star; size: 32; Layout.alignment: Qt.AlignHCenter }
        Caption { widget: root.step.release; quiet: true; centered: true }
    }
    Stack {
        spacing: Theme.tight

        Card {
            sunken: true
            decoration: Picture {
                anchors.fill: parent
                widget: root.step.artists_background
                crop: true
                radius: Theme.radius
                opacity: 0.4
            }

            Heading { widget: root.step.artists }
            Chip { widget: root.step.live; icon: "mic"; tone: Theme.gold }
        }
        Line {
            spacing: Theme.tight
            Layout.fillHeight: true

            Card {
                sunken: true
                Layout.fillHeight: true
                Layout.preferredWidth: 5

                Caption { text: "TRACKS"; quiet: true }
                Scroller { Caption { widget: root.step.tracklist; size: Theme.small } }
            }
            Card {
                sunken: true
                spacing: Theme.gap
                Layout.fillHeight: true
                Layout.preferredWidth: 4

                Caption { text: "SINGLES"; quiet: true }
                Repeater {
                    model: root.step.singles.length

                    Stack {
                        id: single

                        required property int index
                        readonly property var video: root.step.singles[index]

                        widget: video.self
                        spacing: 4
                        Layout.fillHeight: false

                        Caption { widget: single.video.name; bold: true }
                        Stars { widget: single.video.star; size: 22 }
                        Chip { widget: single.video.views; icon: "visibility" }
                    }
                }
                EmptyNote { widget: root.step.NoSingles; icon: "movie"; text: "This album has no singles." }
                Spacer {}
            }
        }
    }
    IconButton { icon: "chevron_right"; handler: ui.next_album; repeats: true }
}
