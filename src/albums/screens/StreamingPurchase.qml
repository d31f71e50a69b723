import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The offer to buy a streaming platform.
Dialog {
    component Benefit: Line {
        property alias icon: badge.icon
        property alias tone: badge.tone
        property alias text: caption.text

        Badge { id: badge; size: 56 }
        Caption { id: caption }
    }

    widget: ui.Panel_OpenSpotify
    preferredWidth: 920
    title: "YOUR OWN STREAMING PLATFORM"
    icon: "graphic_eq"
    tone: Theme.money
    closeHandler: ui.ExitSpotifyBuy
    actions: ActionButton { text: "BUY"; icon: "shopping_cart"; primary: true; handler: ui.BuySpotify }

    Line {
        spacing: Theme.wide

        Card {
            glow: Theme.hero
            padding: Theme.wide
            Layout.fillWidth: false
            Layout.preferredWidth: 320

            Badge { icon: "graphic_eq"; tone: Theme.money; size: 170; Layout.alignment: Qt.AlignHCenter }
            Figure { widget: ui.price; size: Theme.huge; tone: Theme.money; centered: true }
        }
        Stack {
            spacing: Theme.wide

            Benefit { icon: "cloud_upload"; tone: Theme.info; text: "Every album you release from now on is streamed." }
            Benefit { icon: "payments"; tone: Theme.money; text: "Its earnings are paid out every 10 rounds." }
            Benefit { icon: "leaderboard"; tone: Theme.gold; text: "Your tracks enter the stream charts and earn score." }
        }
    }
}
