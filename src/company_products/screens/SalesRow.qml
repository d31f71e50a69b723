import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A released game with its rating, sales and profit. Children go before the box.
// The three figures stand under sort buttons 150, 170 and 172 wide that end the bar, or that `trailing` more of the
// bar follows, within rows that the scroll mark narrows. Beside the name, or under it if the row is `stacked`.
ListRow {
    default property alias leading: leading.data
    property real trailing: 0
    property bool stacked: false
    readonly property var lines: cell.m_rowNumberText.text.split("\n\n")

    line: [
        Line { id: leading; visible: children.length > 0; Layout.fillWidth: false },
        GameBox { box: cell.box; size: 166 },
        GridLayout {
            columns: stacked ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.tight
            Layout.fillHeight: false

            Stack {
                spacing: Theme.tight
                Layout.fillHeight: false

                Heading { text: lines[0] }
                // The platforms, which may wrap after any comma but not within a name.
                Caption {
                    text: (lines[1]?.trim() ?? cell.box.cover_company_name.text).replace(/ /g, "\u00A0").replace(/,/g, ",\u200B")
                    quiet: true
                }
            }
            Line {
                Layout.fillWidth: stacked

                Spacer {}
                Heading {
                    widget: cell.skill_text
                    tone: Theme.gold
                    centered: true
                    Layout.fillWidth: false
                    Layout.preferredWidth: 120
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignBottom
                }
                Value {
                    caption: "SPRZEDANYCH"
                    value: cell.sold
                    centered: true
                    Layout.fillWidth: false
                    Layout.preferredWidth: 136
                    Layout.rightMargin: 35
                }
                Value {
                    caption: "ZYSK"
                    value: cell.profit
                    tone: cell.profit.text.startsWith("-") ? Theme.danger : Theme.money
                    centered: true
                    Layout.fillWidth: false
                    Layout.preferredWidth: 120
                    Layout.rightMargin: trailing
                }
            }
        }
    ]
}
