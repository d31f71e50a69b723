import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A row of the artist market or of the signed artists.
ListRow {
    selected: cell.marker.shown

    Picture { widget: cell.role; size: 88 }
    Stack {
        spacing: Theme.tight

        Heading { widget: cell.name }
        Stars { widget: cell.star }
    }
    Picture { widget: cell.spec; size: 60 }
    Heading {
        widget: cell.price
        tone: Theme.money
        lineHeight: lineCount > 1 ? 0.6 : 1
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: false
        Layout.preferredWidth: 180
    }
}
