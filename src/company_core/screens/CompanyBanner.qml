import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The company of a campaign or a saved game: logo, name, the game's name and difficulty.
Stack {
    property alias logoSize: logo.size

    Layout.fillHeight: false

    Line {
        spacing: Theme.wide

        Picture { id: logo; widget: ui.company_logo; size: 128 }
        Stack {
            spacing: Theme.tight

            Heading { widget: ui.company_name; size: Theme.large }
            Caption { widget: ui.nazwa_gry; bold: true; tone: Theme.highlight }
            Line {
                spacing: 0

                Caption { widget: ui.poziom_trudnosci; quiet: true; Layout.fillWidth: false }
                Stars { widget: ui.skill; size: 22 }
            }
        }
    }
}
