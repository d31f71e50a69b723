import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "THE ALBUM IS READY"
    icon: "album"
    preferredWidth: 1200
    actions: [
        Caption { text: "An unfinished album gets a lower rating. More time takes three rounds."; quiet: true },
        ActionButton { widget: ui.more_time; icon: "more_time"; handler: ui.MORE_TIME },
        ActionButton { text: "PUBLISH"; icon: "rocket_launch"; primary: true; handler: ui.PUBLISH }
    ]

    Line {
        AlbumCover { cover: ui.cover; size: 440 }
        TrackSheet { cover: ui.cover; tracks: ui.tracklist }
        Stack {
            Layout.fillWidth: false
            Layout.preferredWidth: 260

            Card {
                sunken: true
                Layout.fillHeight: true

                Spacer {}
                Dial {
                    size: 200
                    fraction: ui.procent_slider.fraction
                    tone: fraction >= 0.99 ? Theme.money : Theme.gold
                    text: ui.procent_slider.value + "%"
                    Layout.alignment: Qt.AlignHCenter
                }
                Heading { widget: ui.procent_projekt; centered: true }
                Caption { text: "COMPLETION"; quiet: true; centered: true }
                Spacer {}
            }
            Card {
                sunken: true

                Stat {
                    widget: ui.pop
                    caption: "POPULARITY"
                    icon: "local_fire_department"
                    tone: Theme.orange
                    size: Theme.large
                }
            }
        }
    }
}
