import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "MUSIC SOFTWARE"
    icon: "piano"
    closeHandler: ui.daw_off
    preferredWidth: 960
    actions: ActionButton { primary: true; widget: ui.confirm; handler: ui.daw_off }

    GridLayout {
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: ui.choices.length

            Card {
                id: card

                required property int index
                readonly property var choice: ui.choices[index]

                sunken: true
                selected: choice.marker.shown
                handler: ui.DAW_CLICK
                argument: index + 1
                Layout.preferredWidth: 1

                Picture { widget: card.choice.logo; size: 104; Layout.alignment: Qt.AlignHCenter }
                Stars { widget: card.choice.star; size: 22; Layout.alignment: Qt.AlignHCenter }
                Heading { widget: card.choice.price; size: Theme.lead; tone: Theme.money; centered: true }
            }
        }
    }
}
