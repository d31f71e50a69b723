import QtQuick
import Tunecrest.Kit

// Games by box and name.
RowList {
    emptyIcon: "sports_esports"
    emptyText: "Nie wydano jeszcze żadnej gry."

    ListRow {
        GameBox { box: cell.box; size: 94 }
        Heading { widget: cell.m_rowNumberText; size: Theme.lead; single: false }
        Icon { name: "chevron_right"; color: Theme.quiet }
    }
}
