import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The head of the menu and of the end of the game: logo, name, difficulty and figures. Its children are further figures.
Card {
    default property alias figures: figures.data

    sunken: true
    glow: Theme.hero
    padding: Theme.wide
    spacing: Theme.gap
    content: [
        Line {
            spacing: Theme.wide

            Picture { widget: ui.logo; size: 112 }
            Stack {
                spacing: Theme.tight

                Fact { widget: ui.nazwa_gry; size: Theme.large }
                Stars { widget: ui.skill }
            }
        },
        GridLayout {
            id: figures

            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.wide

            Fact { widget: ui.money_actual; size: Theme.large; tone: Theme.money; Layout.columnSpan: 2 }
            Fact { widget: ui.money_start }
            Fact { widget: ui.fans; tone: Theme.highlight }
        }
    ]
}
