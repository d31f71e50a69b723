import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    id: root

    readonly property bool idle: !ui.Plyta1Panel.shown && !ui.Video.self.shown && !ui.Tour.self.shown

    component Entry: Card {
        id: entry

        default property alias details: details.data
        property alias picture: picture.data
        property alias kind: kind.text
        readonly property real side: height - 2 * padding

        padding: 12
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        decoration: Item { id: picture; x: entry.padding; y: entry.padding; width: entry.side; height: entry.side }
        content: Line {
            spacing: Theme.wide
            Layout.leftMargin: entry.side + Theme.wide

            Stack {
                id: details

                spacing: Theme.tight
                Layout.fillHeight: false

                Caption { id: kind; quiet: true; bold: true; single: true }
            }
            Icon { name: "chevron_right"; color: Theme.quiet }
        }
    }

    component Vacancy: Card {
        property alias text: caption.text
        property alias icon: badge.icon

        sunken: true

        Line {
            spacing: Theme.wide

            Badge { id: badge; tone: Theme.quiet }
            Caption { id: caption; tone: Theme.quiet; single: true }
        }
    }

    spacing: Theme.tight

    // The tutorial talks of the album in production, or else of starting one.
    Subject { item: album.visible ? album : starts }
    Entry {
        id: album

        widget: ui.Plyta1Panel
        kind: "ALBUM"
        handler: ui.open_album
        picture: AlbumCover { cover: ui.cover; size: parent.height }

        Line {
            Heading { widget: ui.album_name }
            Later {
                shown: ui.PromotedIcon.shown

                sourceComponent: Chip { widget: ui.PromotedIcon; text: "PROMOTED"; icon: "campaign"; tone: Theme.orange }
            }
        }
        Bar { widget: ui.PlytaSlider }
    }
    Later {
        shown: ui.Video.self.shown
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1

        sourceComponent: Entry {
            widget: ui.Video.self
            kind: "MUSIC VIDEO  ·  " + ui.Video.VideoCompanyName.text
            handler: ui.VideoProdShow
            picture: Badge { icon: "movie"; size: parent.height; radius: 10 }

            Heading { widget: ui.Video.video_name }
            MonthsBar { widget: ui.Video.video_slider }
        }
    }
    Later {
        shown: ui.Tour.self.shown
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1

        sourceComponent: Entry {
            widget: ui.Tour.self
            kind: "TOUR"
            handler: ui.TourCheck
            picture: Badge { icon: "stadium"; tone: Theme.violet; size: parent.height; radius: 10 }

            Heading { widget: ui.Tour.Tour_text }
            MonthsBar { widget: ui.Tour.months; tone: Theme.violet }
        }
    }
    Later {
        shown: root.idle
        Layout.fillWidth: true
        Layout.fillHeight: true

        sourceComponent: Card {
            Spacer {}
            Badge { icon: "album"; tone: Theme.violet; size: 150; Layout.alignment: Qt.AlignHCenter }
            Heading { text: "NOTHING IN PRODUCTION"; centered: true; Layout.topMargin: Theme.tight }
            Caption { text: "Sign a performer and a producer, then start an album."; tone: Theme.quiet; centered: true }
            Spacer {}
        }
    }
    Later {
        shown: !root.idle && !ui.Plyta1Panel.shown
        Layout.fillWidth: true
        Layout.preferredHeight: 96

        sourceComponent: Vacancy { icon: "album"; text: "No album is being recorded." }
    }
    Later {
        shown: !root.idle && !ui.Video.self.shown
        Layout.fillWidth: true
        Layout.preferredHeight: 96

        sourceComponent: Vacancy { icon: "movie"; text: "No music video is being filmed." }
    }
    Later {
        shown: !root.idle && !ui.Tour.self.shown
        Layout.fillWidth: true
        Layout.preferredHeight: 96

        sourceComponent: Vacancy { icon: "stadium"; text: "No one is on tour." }
    }
    Line {
        id: starts

        Layout.topMargin: Theme.tight

        ActionButton { text: "NEW TOUR"; icon: "stadium"; handler: ui.CreateTour; Layout.fillWidth: true }
        ActionButton { text: "NEW VIDEO"; icon: "movie"; handler: ui.open_video_wizard; Layout.fillWidth: true }
        ActionButton {
            text: "NEW ALBUM"
            icon: "album"
            primary: true
            handler: ui.open_album_wizard
            Layout.fillWidth: true
        }
    }
}
