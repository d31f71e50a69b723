import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "NEW DEPARTMENT"
    icon: "share"
    tone: Theme.orange
    closeHandler: ui.ExitNewSocialMedia
    preferredWidth: 1100

    Line {
        Repeater {
            model: ui.offers.length

            Card {
                id: card

                required property int index
                readonly property var offer: ui.offers[index]

                sunken: true
                spacing: 12
                Layout.preferredWidth: 1

                Picture { widget: card.offer.avatar; size: 140; Layout.alignment: Qt.AlignHCenter }
                Heading { widget: card.offer.name; size: Theme.lead; centered: true }
                Figure { widget: card.offer.price; tone: Theme.money; centered: true }
                ActionButton {
                    widget: card.offer.OpenDepartmentButton
                    text: available ? "OPEN" : "OPENED"
                    icon: available ? "add" : "check"
                    handler: ui.OpenDepartment
                    argument: card.index
                    Layout.fillWidth: true
                }
            }
        }
    }
    Caption { text: "A bigger network takes a bigger budget, and wins followers faster."; quiet: true }
}
