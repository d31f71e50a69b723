import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        titleWidget: ui.company_name1
        icon: "business"
        closeHandler: ui.exit
        preferredWidth: 1200
        preferredHeight: 640

        Line {
            spacing: Theme.wide
            Layout.fillHeight: true

            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide
                Layout.fillWidth: false
                Layout.fillHeight: true
                Layout.preferredWidth: 540

                Line {
                    Picture { widget: ui.company_logo; size: 120 }
                    Fact { widget: ui.lines[0] }
                }
                Spacer {}
                Fact { widget: ui.lines[1]; inline: true; size: Theme.lead }
                Fact { widget: ui.lines[2]; inline: true; size: Theme.lead; tone: Theme.gold }
                Spacer {}
                CoverShelf { shelf: ui.covers; size: 206 }
            }
            Stack {
                spacing: Theme.tight

                // The rating stands under its button, in rows as wide as the list while it holds few brands.
                SortBar { captions: ["NAZWA MARKI", "OCENA"]; widths: [0, 210]; handler: ui.brand_sort }
                RowList {
                    widget: ui.list
                    emptyIcon: "sell"
                    emptyText: "Ta firma nie ma żadnej marki."

                    ListRow {
                        sunken: true
                        lineSpacing: 12

                        Caption { widget: cell.pozycja; quiet: true; single: true; Layout.fillWidth: false; Layout.preferredWidth: 36 }
                        // The games follow the name, which shrinks before it leaves them no room.
                        Heading { id: name; widget: cell.m_rowNumberText; size: Theme.body; Layout.maximumWidth: name.implicitWidth }
                        Chip { widget: cell.skill_text; icon: "sports_esports"; tone: Theme.highlight }
                        Spacer {}
                        Stars { widget: cell.quality; size: 17; Layout.rightMargin: 4 }
                    }
                }
            }
        }
    }
    Deferred { widget: ui.popup_info_yes_no.self; Question { box: ui.popup_info_yes_no } }
}
