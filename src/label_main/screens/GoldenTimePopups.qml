import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Benefit: Card {
        property alias text: caption.text
        property alias icon: badge.icon

        sunken: true
        padding: 12
        Layout.preferredWidth: 1

        Badge { id: badge; tone: Theme.gold; size: 56; Layout.alignment: Qt.AlignHCenter }
        Caption { id: caption; size: Theme.small; bold: true; centered: true; single: true }
    }
    component Benefits: Line {
        spacing: Theme.tight

        Benefit { text: "ALBUMS"; icon: "album" }
        Benefit { text: "VIEWS"; icon: "live_tv" }
        Benefit { text: "STREAMS"; icon: "podcasts" }
        Benefit { text: "TRAINING"; icon: "school" }
        Benefit { text: "CAMPAIGNS"; icon: "campaign" }
    }

    Deferred {
        widget: ui.GoldenTimeInfoObj

        Dialog {
            widget: ui.GoldenTimeInfoObj
            title: "GOLDEN TIME"
            icon: "auto_awesome"
            tone: Theme.gold
            preferredWidth: 820
            closeHandler: ui.CloseGoldenTimeInfo
            above: Particles { anchors.fill: parent; widget: ui.ParticleGoldenTime; sparks: true; tone: Theme.gold }

            Figure { widget: ui.GoldenTimeInfoSliderText; size: Theme.huge; tone: Theme.gold; centered: true }
            Bar { widget: ui.GoldenTimeInfoSlider; tone: Theme.gold; implicitHeight: 20 }
            Caption {
                text: "Good albums and videos, awards, goals, CEO training and better branches earn golden points. "
                      + "A full gauge starts golden time, which boosts:"
                tone: Theme.quiet
                centered: true
            }
            Benefits {}
        }
    }
    Deferred {
        widget: ui.GoldenTimeMessage

        Dialog {
            widget: ui.GoldenTimeMessage
            preferredWidth: 820
            above: Particles { anchors.fill: parent; widget: ui.ParticleGoldenTime; sparks: true; tone: Theme.gold }
            actions: ActionButton { text: "CONTINUE"; primary: true; closes: true; handler: ui.ExitGoldenTimeMessage }

            Badge { icon: "auto_awesome"; tone: Theme.gold; size: 140; Layout.alignment: Qt.AlignHCenter }
            Figure { text: "GOLDEN TIME!"; size: Theme.huge; tone: Theme.gold; centered: true }
            Caption {
                text: "Your label is on a roll. For " + ui.rounds.text + " it gets more from:"
                size: Theme.lead
                centered: true
            }
            Benefits {}
        }
    }
}
