import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    id: root

    required property var page
    required property Widget choose

    component Place: Card {
        id: place

        required property var artist
        property alias role: role.text
        property alias portrait: portrait.source
        property color tone
        readonly property bool taken: artist.star.shown

        sunken: true
        padding: Theme.wide
        glow: Theme.faded(tone, taken ? 0.22 : 0.06)
        border.color: taken ? tone : Theme.border
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Line {
            Layout.minimumHeight: 44

            Heading { id: role; size: Theme.lead; tone: place.tone }
            Chip { widget: place.artist.top_star; text: "TOP STAR"; icon: "star"; tone: Theme.gold }
            Picture { widget: place.artist.gatunek; size: 44 }
            Picture { widget: place.artist.spec; size: 44 }
        }
        Spacer {}
        // Grows into the room that a tall screen gives the card.
        Picture {
            id: portrait
            size: Math.max(220, Math.min(300, place.height - 268))
            radius: size / 2
            opacity: place.taken ? 1 : 0.35
            Layout.alignment: Qt.AlignHCenter
        }
        Spacer {}
        Figure { widget: place.artist.name; tone: place.taken ? Theme.text : Theme.quiet; centered: true }
        Stars { widget: place.artist.star; size: 36; Layout.alignment: Qt.AlignHCenter }
        Chip {
            visible: !place.taken
            text: "TAP TO CHOOSE"
            icon: "touch_app"
            tone: place.tone
            Layout.alignment: Qt.AlignHCenter
        }
    }

    widget: page.self

    Place {
        artist: root.page.wykonawca
        role: "PERFORMER"
        portrait: "Artysci/1"
        tone: Theme.highlight
        handler: root.choose
        argument: 0
    }
    Place {
        artist: root.page.producent
        role: "PRODUCER"
        portrait: "Artysci/2"
        tone: Theme.info
        handler: root.choose
        argument: 1
    }
}
