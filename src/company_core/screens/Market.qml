import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "RYNEK"

    Line {
        Layout.fillHeight: true

        Gateway {
            title: "RANKING FIRM"
            text: "Kto sprzedaje i zarabia najwięcej? Porównaj swoją firmę z konkurencją."
            tone: Theme.highlight
            // Not the logos that the campaigns give the player, so that the podium does not seem to crown the player.
            pictures: ["Loga/7", "Loga/11", "Loga/42"]
            handler: ui.company_ranking
        }
        Gateway {
            title: "BOXOFFICE"
            text: "Najlepiej sprzedające się gry każdego roku."
            tone: Theme.gold
            pictures: ["covers/background/12", "covers/background/3", "covers/background/534"]
            handler: ui.yearly_chart
        }
    }

    component Gateway: Card {
        id: gateway

        property alias title: title.text
        property alias text: caption.text
        property color tone
        property var pictures
        // A tall screen raises the podium's steps into the card's spare height.
        readonly property real lift: Math.max(1, Math.min(1.8, (height - 260) / 260))

        glow: Theme.faded(tone, 0.16)
        padding: Theme.wide
        Layout.preferredWidth: 1
        Layout.fillHeight: true

        Spacer {}
        Line {
            spacing: Theme.tight
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: [{ place: 2, step: 110 }, { place: 1, step: 160 }, { place: 3, step: 72 }]

                Stack {
                    id: podium

                    required property int index
                    required property var modelData

                    spacing: Theme.tight
                    Layout.fillHeight: false
                    Layout.alignment: Qt.AlignBottom

                    Cover { source: gateway.pictures[podium.index]; size: 104; Layout.alignment: Qt.AlignHCenter }
                    Rectangle {
                        implicitWidth: 120
                        implicitHeight: Math.round(podium.modelData.step * gateway.lift)
                        radius: Theme.controlRadius
                        color: Theme.faded(gateway.tone, 0.2)

                        Figure { anchors.centerIn: parent; text: podium.modelData.place; tone: gateway.tone }
                    }
                }
            }
        }
        Spacer {}
        Figure { id: title; centered: true }
        Caption { id: caption; tone: Theme.quiet; centered: true; Layout.preferredHeight: Theme.touch }
    }
}
