import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A figure under its caption, as a column of a list row or a card.
Stack {
    property alias caption: caption.text
    property alias value: figure.widget
    property alias size: figure.size
    property alias tone: figure.tone
    property alias centered: figure.centered

    spacing: 0
    Layout.fillHeight: false

    Caption { id: caption; quiet: true; single: true; centered: figure.centered }
    Heading { id: figure; size: Theme.lead }
}
