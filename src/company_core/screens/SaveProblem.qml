import QtQuick
import Tunecrest.Kit

// Says what went wrong with the saved games, if anything did.
Card {
    id: root

    required property Widget problem

    visible: problem.text !== ""
    glow: Theme.faded(Theme.danger, 0.25)
    verticalPadding: 12

    Line {
        Icon { name: "error"; color: Theme.danger }
        Caption { widget: root.problem; size: Theme.small; bold: true }
    }
}
