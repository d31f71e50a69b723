import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A released game with its rating, sales and profit. Children go before the box.
ListRow {
    default property alias leading: leading.data
    readonly property var lines: cell.m_rowNumberText.text.split("\n\n")

    line: [
        Line { id: leading; visible: children.length > 0; Layout.fillWidth: false },
        GameBox { box: cell.box; size: 166 },
        Stack {
            spacing: Theme.tight
            Layout.fillHeight: false

            Line {
                Heading { text: lines[0] }
                Heading { widget: cell.skill_text; tone: Theme.gold; Layout.fillWidth: false }
            }
            Caption { text: lines[1]?.trim() ?? cell.box.cover_company_name.text; quiet: true; single: true }
            Line {
                Value { caption: "SPRZEDANYCH"; value: cell.sold; Layout.preferredWidth: 1 }
                Value {
                    caption: "ZYSK"; value: cell.profit; Layout.preferredWidth: 1
                    tone: cell.profit.text.startsWith("-") ? Theme.danger : Theme.money
                }
            }
        }
    ]
}
