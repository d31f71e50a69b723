import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    Stack {
        spacing: Theme.tight
        Layout.fillWidth: false
        Layout.preferredWidth: 470

        Stepper {
            backHandler: ui.click_back
            nextHandler: ui.click_next

            Value { caption: ui.time.text === "N/A" ? "WSZYSTKIE LATA" : "ROK"; value: ui.time; size: Theme.title; centered: true }
        }
        Card {
            sunken: true
            spacing: 0
            Layout.fillHeight: true

            Repeater {
                model: ui.sums.length

                Fact { required property int index; widget: ui.sums[index]; inline: true; Layout.fillHeight: true }
            }
        }
        Card {
            sunken: true
            glow: Theme.faded(Theme.gold, 0.2)

            Caption { text: "NAJLEPSZA GRA"; size: Theme.small; bold: true; tone: Theme.gold }
            Repeater {
                model: ui.best.length

                Fact { required property int index; widget: ui.best[index]; inline: true }
            }
        }
    }
    SalesList { list: ui.list; sortHandler: ui.game_sort; emptyText: "W tym okresie nie wydano żadnej gry." }
}
