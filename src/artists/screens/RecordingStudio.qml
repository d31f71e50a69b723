import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Gear: Card {
        id: gear

        property alias title: title.text

        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Heading { id: title; size: Theme.lead; centered: true }
    }

    component Emblem: Picture {
        size: 48
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: ui.cash.shown ? 4 : Theme.wide
    }

    component Device: Gear {
        id: device

        required property var slot
        property alias icon: vacancy.icon

        Stack {
            widget: device.slot.installed
            spacing: Theme.tight

            Emblem { widget: device.slot.spec }
            Caption { widget: device.slot.name; centered: true; single: true }
            Stars { widget: device.slot.star; size: 20; Layout.alignment: Qt.AlignHCenter }
        }
        Stack {
            widget: device.slot.placeholder
            spacing: Theme.tight

            // As large as the devices that the other slots show.
            Item {
                id: room

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: ui.cash.shown ? 4 : Theme.wide

                Badge {
                    id: vacancy

                    x: Math.round((room.width - width) / 2)
                    y: Math.round((room.height - height) / 2)
                    tone: Theme.quiet
                    size: 2 * Math.round(0.4 * Math.min(room.width, room.height))
                }
            }
            Chip { text: "BUY"; icon: "add"; tone: Theme.highlight; Layout.alignment: Qt.AlignHCenter }
        }
    }

    Stack {
        anchors.fill: parent

        Line {
            Card {
                glow: ui.background.color
                Layout.preferredWidth: 1
                Layout.preferredHeight: 196

                Line {
                    Layout.fillHeight: true

                    Rectangle {
                        implicitWidth: 148
                        implicitHeight: 148
                        radius: Theme.radius
                        color: ui.inset.color

                        Picture { anchors.centerIn: parent; widget: ui.genre; size: 116 }
                    }
                    Stack {
                        spacing: 12
                        Layout.fillHeight: false

                        Heading { widget: ui.name }
                        Stars { widget: ui.info.quality }
                        ActionButton {
                            text: "GENRE & QUALITY"
                            icon: "equalizer"
                            primary: true
                            handler: ui.studio1_open
                        }
                    }
                }
            }

            Card {
                glow: Theme.faded(ui.inset.color, 0.3)
                handler: ui.show_director
                Layout.preferredWidth: 1
                Layout.preferredHeight: 196

                Line {
                    widget: ui.info.engineer
                    Layout.fillHeight: true

                    Picture { widget: ui.info.portrait; size: 148 }
                    Stack {
                        spacing: Theme.tight
                        Layout.fillHeight: false

                        Caption { text: "SOUND ENGINEER"; quiet: true }
                        Heading { widget: ui.info.name }
                        Stars { widget: ui.info.star }
                        Picture { widget: ui.info.spec; size: 52 }
                    }
                }
                Line {
                    widget: ui.info.no_engineer
                    Layout.fillHeight: true

                    Badge { icon: "headset_mic"; tone: Theme.quiet; size: 148 }
                    Stack {
                        spacing: Theme.tight
                        Layout.fillHeight: false

                        Caption { text: "SOUND ENGINEER"; quiet: true }
                        Heading { text: "Nobody at the desk" }
                        Chip { text: "HIRE"; icon: "add"; tone: Theme.highlight }
                    }
                }
            }
        }

        Line {
            id: equipment

            Layout.fillHeight: true

            Subject { item: equipment }
            Gear {
                title: "SOFTWARE"
                handler: ui.daw_on

                Emblem { widget: ui.daw }
                Stars { widget: ui.daw_star; size: 20; Layout.alignment: Qt.AlignHCenter }
            }
            Device { title: "MIXER"; icon: "tune"; slot: ui.devices[0]; handler: ui.MIKSER_ON }
            Device { title: "MONITORS"; icon: "speaker"; slot: ui.devices[1]; handler: ui.MONITORY_ON }
            Device { title: "MICROPHONE"; icon: "mic"; slot: ui.devices[2]; handler: ui.MIKROFONY_ON }
        }

        Card {
            widget: ui.cash
            handler: ui.InfoCashOFF
            verticalPadding: 0

            Line {
                Layout.fillHeight: true

                Icon { name: "payments"; color: Theme.money }
                Caption { text: "CASH LEFT"; quiet: true; single: true; Layout.fillWidth: false }
                Heading { widget: ui.cash; tone: Theme.money }
                Icon { name: "close"; color: Theme.quiet }
            }
        }
    }

    Slot { anchors.fill: parent; widget: ui.pickers }
    Slot { anchors.fill: parent; widget: ui.studio_typ_select_panel }
}
