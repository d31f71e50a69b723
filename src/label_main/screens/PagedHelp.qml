import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.Panel

        Dialog {
            widget: ui.Panel
            title: "HOW TO PLAY"
            icon: "help_outline"
            tone: Theme.info
            closeHandler: ui.PanelOFF
            preferredWidth: 980
            preferredHeight: 560

            Card {
                sunken: true
                glow: Theme.hero
                padding: 2 * Theme.gap
                Layout.fillHeight: true

                Line {
                    spacing: 2 * Theme.gap
                    Layout.fillHeight: true

                    Picture { widget: ui.picture; size: 220 }
                    Stack {
                        Layout.fillHeight: false

                        Figure { widget: ui.heading }
                        Caption { widget: ui.text; size: Theme.lead }
                        Line {
                            widget: ui.ikonki

                            Repeater { model: 4; Picture { required property int index; source: "QV_Speciality/" + (index + 1) } }
                        }
                        Stars { visible: ui.star.shown; source: "star/7"; size: 40 }
                    }
                }
            }

            actions: Stepper {
                backWidget: ui.back
                backHandler: ui.BACK
                nextWidget: ui.next
                nextHandler: ui.NEXT
                Layout.preferredWidth: 280

                Heading { widget: ui.position; size: Theme.lead; centered: true }
            }
        }
    }
}
