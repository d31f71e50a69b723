import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Shows a RequirementIcons group as a row of tiles, or as several.
GridLayout {
    id: root

    required property var requirements
    property real size: 72
    readonly property var captions: [
        "DAW\nSOFTWARE", "FIRST\nDEVICE", "SECOND\nDEVICE", "THIRD\nDEVICE",
        "ENGINEER'S\nGENRE", "ENGINEER'S\nSPECIALITY"
    ]

    columns: 6
    columnSpacing: Theme.tight
    rowSpacing: Theme.tight
    Layout.maximumHeight: Infinity

    Repeater {
        model: root.captions.length

        Card {
            id: tile

            required property int index
            readonly property var requirement: root.requirements.wym[index]
            readonly property bool met: requirement.tick.shown

            sunken: true
            padding: Theme.tight
            border.color: met ? Theme.money : Theme.border
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: root.size + 80
            decoration: Icon {
                anchors.right: parent.right
                anchors.margins: Theme.tight
                y: Theme.tight
                name: tile.met ? "check_circle" : "radio_button_unchecked"
                color: tile.met ? Theme.money : Theme.selection
            }

            Picture {
                widget: tile.requirement.icon
                size: root.size
                Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
            }
            Caption { text: root.captions[tile.index]; quiet: true; centered: true; Layout.alignment: Qt.AlignTop }
        }
    }
}
