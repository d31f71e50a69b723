import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        titleWidget: ui.header
        icon: "save"
        closeHandler: ui.exit
        preferredWidth: 940

        Repeater {
            model: ui.rows.length

            Card {
                id: slot

                required property int index
                readonly property var row: ui.rows[index]
                readonly property bool used: row.cash.text !== ""

                widget: row.self
                handler: ui.SAVE
                argument: index
                sunken: true
                glow: used ? Theme.hero : Theme.none

                Line {
                    spacing: Theme.wide

                    Picture { widget: slot.row.logo; size: 88 }
                    Stack {
                        spacing: 2

                        Caption { widget: slot.row.header; quiet: true }
                        Heading { widget: slot.row.name }
                        Caption { widget: slot.row.data; visible: slot.used; quiet: true }
                    }
                    Stack {
                        spacing: 2

                        Heading { widget: slot.row.cash; tone: Theme.money; horizontalAlignment: Text.AlignRight }
                        Caption { widget: slot.row.round; horizontalAlignment: Text.AlignRight }
                    }
                    Icon { name: slot.used ? "chevron_right" : "add"; color: Theme.quiet }
                }
            }
        }
        EmptyNote { widget: ui.brak; text: ui.brak.text; icon: "folder_open"; Layout.margins: Theme.wide }
        SaveProblem { problem: ui.problem }
    }
    Deferred {
        widget: ui.yesnocom

        Dialog {
            widget: ui.yesnocom
            titleWidget: ui.yesnocom_header
            icon: "warning"
            tone: Theme.gold
            closeHandler: ui.yesnocom_exit
            preferredWidth: 560

            Caption { widget: ui.yesnocom_message; size: Theme.lead }

            actions: [
                ActionButton { text: "NIE"; handler: ui.yesnocom_exit },
                ActionButton { text: "TAK"; primary: true; handler: ui.yesnocom_yes }
            ]
        }
    }
}
