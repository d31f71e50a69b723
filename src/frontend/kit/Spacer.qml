import QtQuick
import QtQuick.Layouts

// Takes up the spare room of a row or a column.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
