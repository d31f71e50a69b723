import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// People with their two ratings and their salary. A `compact` list puts the ratings one above the other.
RowList {
    id: root

    property bool compact: true

    emptyIcon: "badge"

    ListRow {
        selected: root.compact && cell.mark.shown
        sunken: root.compact

        Picture { widget: cell.logo; size: root.compact ? 42 : 60 }
        Heading { widget: cell.m_rowNumberText; size: root.compact ? Theme.body : Theme.lead; Layout.preferredWidth: 240 }
        Column {
            visible: root.compact
            spacing: 3

            Stars { widget: cell.quality; size: 17 }
            Stars { widget: cell.speed; size: 17 }
        }
        // Spread out, the ratings and the salary keep their widths, so that sort buttons of those widths can head them.
        Rated {
            visible: !root.compact
            caption: "UMIEJĘTNOŚCI"
            stars: cell.quality
            size: 19
            Layout.fillWidth: false
            Layout.preferredWidth: 200
        }
        Rated {
            visible: !root.compact
            caption: "SZYBKOŚĆ"
            stars: cell.speed
            size: 19
            Layout.fillWidth: false
            Layout.preferredWidth: 200
        }
        Heading {
            widget: cell.salary
            size: root.compact ? Theme.body : Theme.lead
            tone: Theme.money
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: root.compact
            Layout.preferredWidth: 130
        }
    }
}
