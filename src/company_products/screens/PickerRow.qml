import QtQuick
import Tunecrest.Kit

// A brand or an agency to choose from.
ListRow {
    selected: cell.mark.shown
    sunken: true

    Heading { widget: cell.m_rowNumberText; size: Theme.body }
    Stars { widget: cell.quality; size: 18 }
}
