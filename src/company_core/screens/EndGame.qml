import QtQuick
import Tunecrest.Kit

Dialog {
    title: "KONIEC GRY"
    icon: "emoji_events"
    tone: Theme.gold
    closeHandler: ui.Exit
    behind: Particles { anchors.fill: parent }

    GameSummary {
        Fact { widget: ui.wydanych; tone: Theme.gold }
        Fact { widget: ui.sprzedanych; tone: Theme.gold }
    }

    actions: [
        ActionButton { text: "MENU GŁÓWNE"; icon: "home"; handler: ui.exit_mainMenu },
        ActionButton { text: "NOWA GRA"; icon: "add"; primary: true; handler: ui.NewGame }
    ]
}
