import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "WOLNA GRA"
    icon: "sports_esports"
    closeHandler: ui.free_game_off
    preferredWidth: 1000

    Line {
        spacing: Theme.wide

        Card {
            sunken: true
            glow: Theme.hero
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Caption { text: "LOGO FIRMY"; quiet: true; centered: true }
            Stepper {
                backHandler: ui.logo_back
                nextHandler: ui.logo_next

                Picture { widget: ui.logo; size: 220; Layout.fillWidth: true }
            }
        }
        Stack {
            spacing: Theme.tight
            Layout.preferredWidth: 1

            Caption { text: "NAZWA FIRMY"; quiet: true }
            Field { widget: ui.name; placeholder: "Wpisz nazwę"; Layout.bottomMargin: Theme.gap }
            Caption { text: "POZIOM TRUDNOŚCI"; quiet: true }
            Stepper {
                backHandler: ui.skill_back
                nextHandler: ui.skill_next
                Layout.bottomMargin: Theme.gap

                Heading { widget: ui.skill_text; centered: true; tone: Theme.gold }
            }
            Fact { widget: ui.kapital; size: Theme.large; tone: Theme.money }
        }
    }

    actions: ActionButton { text: "ZAŁÓŻ FIRMĘ"; icon: "play_arrow"; primary: true; handler: ui.CreateGame }
}
