import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    widget: ui.Campaigns
    preferredWidth: 1140
    icon: "history"
    title: "CHOOSE YOUR ERA"
    closeHandler: ui.campaings_off

    Line {
        Era {
            name: "TODAY"
            art: 48
            story: "Start in 2020 with a small studio and learn the trade in the age of streams."
            handler: ui.campaings_1
        }
        Era {
            name: "2000s"
            art: 107
            story: "Discs still sell and videos rule the television. Take your label worldwide."
            condition: "Reach label level 7 in the campaign of today to unlock."
            button: ui.Select1
            handler: ui.campaings_2
        }
        Era {
            name: "1990s"
            art: 141
            story: "Tapes, grunge and the golden age of rap. Make the legends yourself."
            condition: "Reach label level 7 in the 2000s campaign to unlock."
            button: ui.Select2
            handler: ui.campaings_3
        }
    }

    component Era: Item {
        id: era

        property string name
        property int art
        property string story
        property string condition
        property Widget button
        property Widget handler
        readonly property bool open: !button || button.interactable

        implicitHeight: 480
        Layout.fillWidth: true

        Card {
            anchors.fill: parent
            sunken: true

            Cover {
                source: "covers/background/" + era.art
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    anchors.fill: parent
                    visible: !era.open
                    color: Theme.faded(Theme.well, 0.72)

                    Icon { anchors.centerIn: parent; name: "lock"; size: 72 }
                }
            }
            Figure { text: era.name; Layout.topMargin: Theme.tight }
            Caption {
                text: era.open ? era.story : era.condition
                quiet: true
                verticalAlignment: Text.AlignTop
                Layout.preferredHeight: 72
            }
            ActionButton {
                widget: era.button
                text: era.button ? era.button.text : "SELECT"
                primary: true
                handler: era.handler
                Layout.fillWidth: true
            }
        }
    }
}
