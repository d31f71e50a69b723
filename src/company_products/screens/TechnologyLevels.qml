import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        title: "POZIOM TECHNOLOGICZNY"
        icon: "rocket_launch"
        closeHandler: ui.exit
        preferredWidth: 1180

        Caption { text: "Każdy poziom przyspiesza badania, ale podnosi koszty stałe firmy."; tone: Theme.quiet }
        GridLayout {
            columns: 3
            rowSpacing: 12
            columnSpacing: 12

            Repeater {
                id: levels

                // Made once the dialog is laid out, so that the levels are not laid out again for each size it passes
                // through meanwhile.
                Component.onCompleted: levels.model = Qt.binding(() => ui.level.length)

                Rectangle {
                    id: place

                    required property int index
                    readonly property var step: ui.level[index]

                    implicitHeight: 140
                    radius: Theme.radius
                    color: Theme.well
                    Layout.fillWidth: true

                    Icon { anchors.centerIn: parent; name: "lock"; size: 40; color: Theme.raised }
                    Card {
                        anchors.fill: parent
                        widget: place.step.button
                        handler: ui.click
                        selected: available

                        Line {
                            Badge { icon: place.step.bought.shown ? "check" : "upgrade"; tone: place.step.bought.shown ? Theme.money : Theme.text }
                            Stack {
                                spacing: 2

                                Heading { widget: place.step.header }
                                Caption { widget: place.step.cost; single: true }
                                Caption { widget: place.step.fixed_cost; quiet: true; single: true }
                            }
                        }
                    }
                }
            }
        }
    }
    Deferred { widget: ui.yesnocom.self; Question { box: ui.yesnocom } }
}
