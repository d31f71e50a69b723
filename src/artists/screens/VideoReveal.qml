import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    component Part: Card {
        id: card

        required property var part
        property alias caption: caption.text
        property alias icon: badge.icon
        property alias picture: picture.widget

        sunken: true
        padding: 12
        opacity: part.self.shown ? 1 : 0.45
        Layout.preferredWidth: 1

        Line {
            spacing: 12

            Badge { id: badge; visible: icon !== ""; size: 48 }
            Picture { id: picture; visible: widget !== null; size: 48 }
            Caption { id: caption; bold: true; single: true }
        }
        Stars { source: card.part.self.shown ? card.part.star.sprite : "star/12"; size: 24 }
    }

    title: ui.Summary.shown ? "MUSIC VIDEO" : "VIDEO PREMIERE"
    icon: "movie"
    level: Theme.levelCeremony
    preferredWidth: 1200
    behind: Particles { anchors.fill: parent; widget: ui.ParticleYT; sparks: true; tone: Theme.highlight }
    above: [
        Particles { anchors.fill: parent; widget: ui.ParticleLikes[0]; count: 24 },
        Particles { anchors.fill: parent; widget: ui.ParticleLikes[1]; sparks: true; tone: Theme.gold },
        Particles { anchors.fill: parent; widget: ui.ParticleUnLikes[0]; sparks: true; tone: Theme.quiet; count: 12 },
        Particles { anchors.fill: parent; widget: ui.ParticleUnLikes[1]; sparks: true; tone: Theme.danger; count: 20 }
    ]

    Line {
        spacing: 2 * Theme.gap

        VideoStill { still: ui.cover; size: 340 }
        Stack {
            spacing: Theme.tight
            Layout.fillHeight: false

            Heading { widget: ui.cover_name2 }
            Caption { widget: ui.cover_title2; tone: Theme.quiet }
            Figure { text: ui.rating.shown ? ui.rating.text : "? / 100"; size: Theme.giant; tone: ui.rating_star.shown ? Theme.gold : Theme.quiet }
            Stars { source: ui.rating_star.shown ? ui.rating_star.sprite : "star/12"; size: 36 }
            Figure { widget: ui.Views; tone: Theme.money }
            Line {
                Chip { widget: ui.Like; icon: "thumb_up"; tone: Theme.money; Layout.preferredWidth: 150 }
                Chip { widget: ui.Unlike; icon: "thumb_down"; tone: Theme.danger; Layout.preferredWidth: 150 }
                Chip { visible: ui.Summary.shown; text: "EARNED: $" + ui.cash.text; icon: "payments"; tone: Theme.money }
            }
        }
    }
    Line {
        visible: !ui.Summary.shown
        spacing: 12

        Part { part: ui.paneltype; caption: "VIDEO TYPE"; picture: ui.type }
        Part { part: ui.paneldirector; caption: "DIRECTOR"; icon: "movie_filter" }
        Part { part: ui.panelactor; caption: "PRODUCTION"; icon: "videocam" }
        Part { part: ui.panelmontaz; caption: "EDITING"; icon: "content_cut" }
    }
    Line {
        Layout.minimumHeight: Theme.touch

        Bar { widget: ui.slider; tone: Theme.highlight }
        Chip { visible: ui.Panel_dol.shown && !ui.Summary.shown; widget: ui.message_count; icon: "mail" }
        Spacer { visible: ui.Panel_dol.shown }
        ActionButton { visible: ui.Panel_dol.shown; text: "CLOSE"; primary: true; closes: true; handler: ui.off }
    }
}
