import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    Stack {
        spacing: Theme.tight

        Line {
            spacing: Theme.tight

            Tab { text: "OFERTY"; widget: ui.offers; handler: ui.pokaz_bank; selectedColor: Theme.selection; Layout.fillWidth: true }
            Tab { text: "MOJE KREDYTY"; widget: ui.own; handler: ui.pokaz_bank_mycredit; selectedColor: Theme.selection; Layout.fillWidth: true }
        }
        // The rate and the term stand under their buttons, within a row that the scroll mark narrows.
        SortBar { captions: ["NAZWA", "OPROCENTOWANIE", "CZAS"]; widths: [0, 224, 130]; handler: ui.credit_sort }
        RowList {
            widget: ui.list
            emptyIcon: "account_balance"
            emptyText: ui.own.on ? "Firma nie spłaca żadnego kredytu." : "Banki nie mają teraz ofert."

            ListRow {
                selected: cell.mark.shown
                sunken: true

                Icon { name: "account_balance"; color: Theme.highlight }
                Heading { widget: cell.m_rowNumberText; size: Theme.body }
                // Centred where a 260 wide column would centre it, leaving the rest of that column to the name.
                Heading {
                    widget: cell.skill_text
                    size: Theme.body
                    tone: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: false
                    Layout.preferredWidth: 64
                    Layout.rightMargin: 98
                }
                Caption {
                    widget: cell.time
                    single: true
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: false
                    Layout.preferredWidth: 78
                }
            }
        }
    }
    Card {
        sunken: true
        glow: Theme.hero
        padding: Theme.wide
        spacing: Theme.gap
        Layout.fillWidth: false
        Layout.fillHeight: true
        Layout.preferredWidth: 460

        Badge { icon: "savings"; tone: Theme.money; size: 96 }
        Fact { widget: ui.lines[0]; size: Theme.huge; tone: Theme.money }
        Repeater {
            model: 4

            Fact { required property int index; widget: ui.lines[index + 1]; inline: true; size: Theme.lead }
        }
        Spacer {}
        ActionButton { widget: ui.credit_text_button; primary: true; handler: ui.get_credit; Layout.fillWidth: true }
    }
}
