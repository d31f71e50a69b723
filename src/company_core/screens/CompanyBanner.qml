import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The company of a campaign or a saved game: logo, name, the game's name and difficulty.
Stack {
    id: root

    property alias logoSize: logo.size
    // The logo above the names, for a card taller than it is wide.
    property bool upright: false
    readonly property int along: upright ? Qt.AlignHCenter : Qt.AlignLeft

    Layout.fillHeight: false

    GridLayout {
        columns: root.upright ? 1 : 2
        columnSpacing: Theme.wide
        rowSpacing: Theme.gap

        Picture { id: logo; widget: ui.company_logo; size: 128; Layout.alignment: root.along }
        Stack {
            spacing: Theme.tight

            Heading { widget: ui.company_name; size: Theme.large; centered: root.upright }
            Caption { widget: ui.nazwa_gry; bold: true; tone: Theme.highlight; centered: root.upright }
            Line {
                spacing: 0
                Layout.alignment: root.along

                Caption { widget: ui.poziom_trudnosci; quiet: true; Layout.fillWidth: false }
                Stars { widget: ui.skill; size: 22 }
            }
        }
    }
}
