import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "MENU"
    icon: "menu"
    closeHandler: ui.Exit
    preferredWidth: 1200

    Line {
        GameSummary { Layout.preferredWidth: 5; Layout.fillHeight: true }
        Card {
            sunken: true
            padding: Theme.wide
            spacing: Theme.gap
            Layout.preferredWidth: 4
            Layout.fillHeight: true

            Badge { icon: "flag"; tone: Theme.gold; size: 88; Layout.alignment: Qt.AlignHCenter }
            Caption { text: ui.wymagania.text.trim(); bold: true; centered: true }
        }
    }

    actions: [
        ActionButton { text: "MENU GŁÓWNE"; icon: "home"; handler: ui.exit_mainMenu },
        ActionButton { text: "NOWA GRA"; icon: "add"; handler: ui.NewGame },
        ActionButton { text: "OSIĄGNIĘCIA"; icon: "emoji_events"; handler: ui.achievements },
        ActionButton { text: "ZAPISZ GRĘ"; icon: "save"; primary: true; handler: ui.SaveGame }
    ]
}
