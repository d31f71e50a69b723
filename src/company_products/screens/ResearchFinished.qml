import QtQuick
import Tunecrest.Kit

Dialog {
    title: "BADANIA ZAKOŃCZONE"
    icon: "science"
    closeHandler: ui.exit
    preferredWidth: 900
    above: Particles { anchors.fill: parent; count: 30 }

    Card {
        sunken: true
        glow: Theme.hero
        padding: Theme.wide

        Line {
            spacing: Theme.wide

            Picture { widget: ui.area; size: 170 }
            Stack {
                Figure { widget: ui.name; single: false }
                Caption { widget: ui.description; size: Theme.lead; tone: Theme.money }
            }
        }
    }
    Line {
        Icon { name: "format_quote"; size: 40; color: Theme.highlight }
        Caption { widget: ui.cytat; tone: Theme.quiet }
    }

    actions: ActionButton { text: "OK"; primary: true; handler: ui.exit }
}
