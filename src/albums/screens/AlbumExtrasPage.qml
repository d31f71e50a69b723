import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    id: root

    required property var page

    component Extra: Card {
        sunken: true
        padding: Theme.wide
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }

    widget: page.self

    Extra {
        glow: Theme.faded(Theme.info, 0.14)

        Heading { text: "EXECUTIVE PRODUCER"; size: Theme.lead; tone: Theme.info }
        Spacer {}
        Picture { widget: root.page.DirectorSkillImage; size: 150; Layout.alignment: Qt.AlignHCenter }
        Spacer {}
        Figure { widget: root.page.DirectorName; centered: true }
        Chip { widget: root.page.DirectorSkill; Layout.alignment: Qt.AlignHCenter }
        Spacer {}
        Line {
            Stat { widget: root.page.DirectorPRICE; caption: "FEE"; icon: "payments"; tone: Theme.money }
            ActionButton { text: "CHANGE"; icon: "shuffle"; handler: root.page.change_director }
        }
    }
    Extra {
        glow: Theme.faded(Theme.violet, 0.14)

        Heading { text: "GUEST APPEARANCES"; size: Theme.lead; tone: Theme.violet }
        Spacer {}
        Badge {
            icon: root.page.NoGuest.shown ? "person_off" : "group_add"
            tone: root.page.NoGuest.shown ? Theme.quiet : Theme.violet
            size: 150
            Layout.alignment: Qt.AlignHCenter
        }
        Spacer {}
        Figure { widget: root.page.GuestPrice; tone: Theme.money; centered: true }
        Stars { widget: root.page.GuestStar; size: 36; Layout.alignment: Qt.AlignHCenter }
        Chip { widget: root.page.NoGuest; text: "NO GUESTS"; tone: Theme.quiet; Layout.alignment: Qt.AlignHCenter }
        Spacer {}
        Slider { id: guests; widget: root.page.GuestSlider; step: 10000; tone: Theme.violet }
        // Level with the director's fee, so that keeping clear of one keeps clear of both.
        Subject { item: guests }
    }
}
