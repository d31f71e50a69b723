import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A figure under its caption, as a column of a list row or a card.
Stack {
    property alias caption: caption.text
    property alias value: figure.widget
    property alias size: figure.size
    property alias tone: figure.tone

    spacing: 0
    Layout.fillHeight: false

    Caption { id: caption; quiet: true; single: true }
    Heading { id: figure; size: Theme.lead }
}
