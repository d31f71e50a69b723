import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    id: root

    required property var page

    widget: page.self
    spacing: Theme.tight

    Caption { text: "WHAT THE ARTISTS ASK FOR"; quiet: true; bold: true }
    // On a tall screen the tiles' icons grow with them.
    RequirementIcons {
        id: needs

        requirements: root.page.requirements
        size: Math.max(112, Math.min(150, needs.height - 118))
    }
    Card {
        sunken: true
        glow: Theme.faded(Theme.hero, 0.7)
        Layout.topMargin: Theme.tight

        Line {
            Layout.minimumHeight: Theme.touch

            Heading { widget: root.page.studio_nazwa }
            Toggle { widget: root.page.toogleadjust; text: "Fit the equipment for $100K" }
        }
        Line {
            Repeater {
                model: ["DAW", "MIXER", "MICROPHONE", "MONITORS"]

                Stack {
                    id: device

                    required property int index
                    required property string modelData

                    spacing: Theme.tight
                    Layout.fillWidth: false
                    Layout.preferredWidth: 150

                    Picture { widget: root.page.equipment[device.index]; size: 76; Layout.alignment: Qt.AlignHCenter }
                    Caption { text: device.modelData; quiet: true; centered: true }
                }
            }
            Spacer {}
            Picture { widget: root.page.GenreImage; size: 76 }
            Stack {
                spacing: Theme.tight
                Layout.fillWidth: false

                Stars { widget: root.page.GenreStar; size: 32 }
                Caption { text: "QUALITY IN THIS GENRE"; quiet: true }
            }
        }
    }
}
