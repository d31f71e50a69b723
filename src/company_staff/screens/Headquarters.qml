import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "SIEDZIBA FIRMY"
    icon: "location_city"
    closeHandler: ui.exit
    preferredWidth: 1040

    Stepper {
        backHandler: ui.back
        nextHandler: ui.next

        Line {
            spacing: Theme.wide

            Cover { source: "Backgrounds/3"; size: 280; implicitWidth: 420 }
            Stack {
                spacing: 12
                Layout.fillHeight: false

                Fact { widget: ui.place; size: Theme.large }
                Stars { widget: ui.star; size: 32 }
                Fact { widget: ui.cost; tone: Theme.money }
                Chip { text: "OBECNA SIEDZIBA"; icon: "place"; tone: Theme.highlight; opacity: ui.current.shown ? 1 : 0 }
            }
        }
    }
    Caption { widget: ui.profit; tone: Theme.quiet; centered: true }

    actions: ActionButton { text: "PRZENIEŚ FIRMĘ"; icon: "check"; primary: true; handler: ui.accept }
}
