import QtQuick
import Tunecrest.Kit

Deferred {
    widget: ui.premium

    Dialog {
        widget: ui.premium
        level: Theme.levelInbox
        title: "PLAY WITHOUT ADVERTS"
        icon: "workspace_premium"
        tone: Theme.gold
        closeHandler: ui.premium_exit
        preferredWidth: 820
        actions: [
            ActionButton { text: "NOT NOW"; primary: !ui.store_link.shown; handler: ui.premium_exit },
            ActionButton {
                widget: ui.store_link
                text: "OPEN THE STORE"
                icon: "storefront"
                primary: true
                handler: ui.premium_go
            }
        ]

        Card {
            sunken: true
            glow: Theme.hero
            padding: Theme.wide

            Line {
                spacing: Theme.wide

                LogoRecord {
                    size: 200

                    Icon { anchors.centerIn: parent; name: "stars"; size: 112; color: Theme.gold }
                }
                Stack {
                    spacing: Theme.tight

                    Heading { text: "TunecrestExtra"; size: Theme.huge; tone: Theme.gold }
                    Caption { text: "The same game, with no video adverts between your rounds."; size: Theme.lead }
                }
            }
        }
    }
}
