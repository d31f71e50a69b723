import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Pane {
    widget: ui.options.self

    Dialog {
        widget: ui.options.Panel2
        icon: "settings"
        title: "OPTIONS"
        closeHandler: ui.options.close

        Card {
            sunken: true

            Line {
                Badge { icon: "save"; tone: Theme.info }
                Stack {
                    spacing: 0

                    Heading { text: "SAVED GAMES"; size: Theme.lead }
                    Caption { text: "Three slots and the autosave."; quiet: true }
                }
                ActionButton { text: "Delete saved games"; icon: "delete"; handler: ui.options.ask }
            }
        }
    }
    Dialog {
        widget: ui.options.Panel
        preferredWidth: 680
        icon: "warning"
        tone: Theme.danger
        title: "DELETE SAVED GAMES?"
        closeHandler: ui.options.Back

        Caption {
            text: "All three slots and the autosave will be emptied for good. Unlocked campaigns stay unlocked."
            size: Theme.lead
        }

        actions: [
            ActionButton { text: "BACK"; handler: ui.options.Back },
            ActionButton { text: "DELETE"; icon: "delete"; primary: true; handler: ui.options.Clean }
        ]
    }
}
