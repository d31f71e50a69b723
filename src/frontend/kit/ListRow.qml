import QtQuick
import QtQuick.Layouts

// One row of a RowList: a card around a line of content. Set `handler: null` for a row that takes no tap.
Card {
    default property alias line: line.data
    property alias lineSpacing: line.spacing

    widget: cell.self
    handler: cell.tap
    verticalPadding: 4
    radius: Theme.controlRadius + 2
    content: Line { id: line; Layout.fillHeight: true; Layout.maximumHeight: Infinity }
}
