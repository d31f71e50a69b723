import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Page {
    title: "ZESPOŁY"
    actions: ActionButton { text: "NOWY ZESPÓŁ"; icon: "add"; primary: true; handler: ui.show_teams_popup }

    RowList {
        widget: ui.list
        emptyIcon: "groups"
        emptyText: "Nie masz jeszcze zespołu. Zatrudnij pracowników i zbierz ich w zespół, aby tworzyć gry."

        ListRow {
            Picture { widget: cell.logo; size: 66 }
            Stack {
                spacing: 0
                Layout.fillHeight: false
                Layout.preferredWidth: 260

                Heading { widget: cell.m_rowNumberText; size: Theme.lead }
                Caption { widget: cell.skill_text; quiet: true; single: true }
            }
            Rated { caption: "UMIEJĘTNOŚCI"; stars: cell.level; size: 18; Layout.fillWidth: false }
            Rated { caption: "SZYBKOŚĆ"; stars: cell.speed; size: 18; Layout.fillWidth: false }
            Heading { widget: cell.koszt; size: Theme.lead; tone: Theme.money; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 140 }
        }
    }
}
