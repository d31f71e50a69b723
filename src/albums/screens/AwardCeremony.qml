import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Overlay {
    id: root

    readonly property bool won: ui.WinnerText.text !== ""

    component Gilt: Gradient {
        GradientStop { position: 0; color: Theme.mix(Theme.gold, Theme.paper, 0.55) }
        GradientStop { position: 0.4; color: Theme.gold }
        GradientStop { position: 1; color: Theme.mix(Theme.orange, Theme.ink, 0.2) }
    }
    component Nominee: Card {
        id: nominee

        required property int index
        required property var modelData
        readonly property bool first: index === 0

        widget: modelData.self
        padding: 12
        color: Theme.faded(Theme.card, 0.88)
        glow: first ? Theme.faded(Theme.gold, 0.24) : Theme.none
        border.color: first ? Theme.gold : modelData.own.shown ? Theme.highlight : Theme.border
        border.width: first || modelData.own.shown ? 2 : 1
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        Layout.maximumHeight: 130

        Line {
            Layout.fillHeight: true

            AlbumCover { cover: nominee.modelData.cover; size: 80 }
            Stack {
                spacing: 2

                Caption {
                    widget: nominee.modelData.heading; size: Theme.lead; bold: true; fit: true
                    Layout.preferredHeight: 50
                }
                Caption { widget: nominee.modelData.figures; quiet: true }
            }
            Badge { visible: nominee.first; icon: "emoji_events"; tone: Theme.gold; size: 60 }
        }
    }

    level: Theme.levelCeremony

    AwardStage { anchors.fill: parent; centre: page.x + podium.width / 2 }
    Particles { anchors.fill: parent; sparks: true; tone: Theme.gold }

    Line {
        id: page

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.wide, 1400)
        height: Math.min(parent.height - 2 * Theme.wide, 760)
        spacing: Theme.wide

        Stack {
            id: podium

            spacing: Theme.tight
            Layout.fillWidth: false
            Layout.preferredWidth: page.width * 0.43

            Stack {
                widget: ui.winner
                spacing: Theme.tight

                Line {
                    spacing: 12
                    Layout.alignment: Qt.AlignHCenter

                    Icon { name: "star"; color: Theme.gold }
                    Heading { text: "AND THE WINNER IS"; tone: Theme.gold; font.letterSpacing: 3; Layout.fillWidth: false }
                    Icon { name: "star"; color: Theme.gold }
                }
                Item {
                    implicitHeight: 420
                    Layout.fillWidth: true

                    // The halo, then the gilt frame.
                    Repeater {
                        model: 8

                        Rectangle {
                            required property int index

                            anchors.fill: frame
                            anchors.margins: -4 * (index + 1)
                            radius: frame.radius - anchors.margins
                            color: Theme.faded(Theme.gold, 0.025)
                        }
                    }
                    Rectangle {
                        id: frame

                        anchors.centerIn: parent
                        width: 384
                        height: 384
                        radius: Theme.radius
                        gradient: Gilt {}

                        AlbumCover { anchors.centerIn: parent; cover: ui.cover; size: 370 }
                    }
                    Rectangle {
                        x: frame.x + frame.width - 40
                        y: frame.y + frame.height - 88
                        width: 104
                        height: 104
                        radius: 52
                        gradient: Gilt {}
                        border.color: Theme.ink
                        border.width: 4

                        Icon { anchors.centerIn: parent; name: "emoji_events"; size: 68; color: Theme.ink }
                    }
                }
                Stars { widget: ui.quality; size: 32; Layout.alignment: Qt.AlignHCenter }
                Heading { widget: ui.sprzedanych; centered: true }
                Rectangle {
                    opacity: root.won ? 1 : 0
                    implicitHeight: 84
                    radius: Theme.radius
                    gradient: Gilt {}
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gap

                    Heading { anchors.fill: parent; widget: ui.WinnerText; size: Theme.lead; tone: Theme.ink; centered: true }
                }
            }
        }
        Stack {
            spacing: 12

            Line {
                Stack {
                    spacing: 0

                    Caption { id: kind; text: "ALBUM OF THE YEAR"; quiet: true; font.letterSpacing: 3 }
                    Figure { id: award; widget: ui.AwardName; size: Theme.huge; Layout.preferredHeight: 72 }
                }
                IconButton { id: close; icon: "close"; handler: ui.EXIT; closes: true; Layout.alignment: Qt.AlignTop }
                KeepClear { item: kind }
                KeepClear { item: award }
                KeepClear { item: close }
            }
            Repeater { model: ui.AwardDesc; Nominee {} }
            Spacer { visible: !ui.AwardDesc[3].self.shown }
            Line { spacing: Theme.tight; Repeater { model: ui.tabs; AwardTab { icon: "" } } }
        }
    }

    Particles { anchors.fill: parent; widget: ui.ParticleConffetti1 }
}
