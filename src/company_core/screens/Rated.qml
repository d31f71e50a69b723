import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A rating strip under its caption.
Stack {
    property alias caption: caption.text
    property alias captionWidget: caption.widget
    property alias stars: stars.widget
    property alias size: stars.size

    spacing: 2
    Layout.fillHeight: false

    Caption { id: caption; quiet: true; single: true }
    Stars { id: stars; size: 22 }
}
