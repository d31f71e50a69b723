import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Card {
    id: root

    readonly property var step: ui.budget_step

    widget: step.self
    sunken: true
    glow: Theme.hero
    padding: Theme.wide

    Spacer {}
    Line {
        spacing: 2 * Theme.wide
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        Badge { icon: "attach_money"; tone: Theme.money; size: 200 }
        Stack {
            spacing: Theme.tight

            Caption { text: "TOUR BUDGET"; quiet: true }
            Figure { widget: root.step.cost; size: Theme.giant; tone: Theme.money }
            Stars { widget: root.step.star; size: 48 }
        }
    }
    Spacer {}
    Caption {
        text: "A bigger budget raises the tour's rating. It is paid when the tour starts."
        quiet: true
        centered: true
    }
    Slider { widget: root.step.budget; step: 50000 }
}
