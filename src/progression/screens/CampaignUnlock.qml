import QtQuick
import Tunecrest.Kit

Dialog {
    // The campaign's name, then its description.
    readonly property var campaign: ui.CampaingsUnlockText.text.split("\n")

    title: "NEW CAMPAIGN UNLOCKED"
    icon: "lock_open"
    tone: Theme.gold
    preferredWidth: 920
    closeHandler: ui.CampaingsUnlockExit

    Card {
        glow: Theme.hero
        padding: Theme.wide

        Line {
            spacing: 2 * Theme.gap

            Badge { icon: campaign[0] === "1990s" ? "radio" : "album"; tone: Theme.gold; size: 220 }
            Stack {
                spacing: Theme.tight

                Figure { text: campaign[0]; size: Theme.giant; tone: Theme.gold }
                Caption { text: campaign[1] ?? ""; lineHeight: 1.15 }
            }
        }
    }
    Caption { text: "You will find it under New Game in the start menu."; quiet: true; centered: true }
}
