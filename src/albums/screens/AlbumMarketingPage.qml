import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    id: root

    required property var page
    readonly property real satisfaction: page.DrugieSliderZadowolenie.value

    widget: page.self

    Card {
        sunken: true
        padding: Theme.wide
        glow: Theme.faded(Theme.hero, 0.7)
        Layout.fillHeight: true

        Heading { text: "MARKETING BUDGET"; size: Theme.lead; tone: Theme.highlight }
        Spacer {}
        Badge { icon: "campaign"; tone: Theme.money; size: 132; Layout.alignment: Qt.AlignHCenter }
        Figure { widget: root.page.DrugieCashText; size: Theme.giant; tone: Theme.money; centered: true }
        Spacer {}
        Slider { id: budget; widget: root.page.DrugieSliderMarketing; step: 1000 }
        Subject { item: budget }
        Caption {
            text: "An album that nobody has heard of does not sell. Bigger labels need bigger campaigns."
            quiet: true
            centered: true
        }
    }
    Card {
        sunken: true
        padding: Theme.wide
        Layout.fillHeight: true
        Layout.fillWidth: false
        Layout.preferredWidth: 380

        Heading { text: "SATISFACTION"; size: Theme.lead; tone: Theme.info }
        Spacer {}
        Dial {
            id: gauge

            widget: root.page.DrugieSliderZadowolenie
            size: 260
            tone: root.satisfaction >= 70 ? Theme.money : root.satisfaction >= 40 ? Theme.gold : Theme.danger
            Layout.alignment: Qt.AlignHCenter
        }
        Spacer {}
        Icon {
            name: root.satisfaction >= 70 ? "sentiment_very_satisfied"
                : root.satisfaction >= 40 ? "sentiment_neutral" : "sentiment_very_dissatisfied"
            size: 72
            color: gauge.tone
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
