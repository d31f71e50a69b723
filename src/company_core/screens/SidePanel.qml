import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Stack {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.tight

        Line {
            spacing: 10

            Picture { widget: ui.company_logo; size: 48 }
            Heading { widget: ui.company_name; size: Theme.lead; single: false; fit: true; Layout.preferredHeight: 52 }
        }
        Fact { widget: ui.money; tone: value.startsWith("-") ? Theme.danger : Theme.money }
        Stack {
            spacing: 2
            Layout.fillHeight: false

            Fact { widget: ui.level_company_text; size: Theme.body; tone: Theme.gold }
            Fact { widget: ui.fans_company_text; inline: true }
            Fact { widget: ui.costs_company_text; inline: true }
            Fact { widget: ui.round; inline: true; tone: Theme.highlight }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GameBox { box: ui.cover; handler: ui.game_click; anchors.centerIn: parent; size: Math.min(parent.height, 300) }
            Badge {
                visible: !ui.cover.self.shown
                anchors.centerIn: parent
                icon: "sports_esports"
                tone: Theme.faded(Theme.quiet, 0.4)
                color: Theme.well
                size: Math.min(parent.height, 104)
            }
        }
        ResearchProgress { research: ui.research; Layout.bottomMargin: 4 }
        Line {
            spacing: Theme.tight

            ActionButton { text: "BADANIA"; icon: "science"; handler: ui.click_technology; Layout.fillWidth: true }
            IconButton { icon: "insights"; handler: ui.technology_level_click }
        }
        ActionButton { text: "ZARZĄDZANIE"; icon: "business"; handler: ui.open_managment; Layout.fillWidth: true }
        ActionButton { text: "NASTĘPNA RUNDA"; primary: true; handler: ui.click_new_round; Layout.fillWidth: true }
    }
}
