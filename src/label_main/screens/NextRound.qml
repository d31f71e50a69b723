import QtQuick
import Tunecrest.Kit

ActionButton {
    text: "NEXT ROUND"
    icon: "skip_next"
    primary: true
    handler: ui.NewRoundAction

    Landmark { name: "next round"; side: "left" }
}
