import QtQuick
import Tunecrest.Kit

Item {
    Dialog {
        widget: ui.Panel
        level: Theme.levelBidding
        title: "A LEGEND COMES UP FOR AUCTION"
        icon: "gavel"
        tone: Theme.gold
        closeHandler: ui.EXIT
        preferredWidth: 1100

        LegendSheet {
            sheet: ui.sheet

            Card {
                sunken: true
                glow: Theme.faded(Theme.gold, 0.18)

                Stat { widget: ui.start_round; icon: "event"; tone: Theme.gold; caption: "Have your cash ready." }
            }
        }
    }
}
