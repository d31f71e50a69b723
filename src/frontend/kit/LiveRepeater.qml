import QtQuick

// A Repeater for a row or column whose model changes while it is shown.
// Qt 6.4 keeps a removed item in its layout until the next frame, and crashes if that frame resizes the layout first.
Repeater {
    property bool lostItems: false

    onItemRemoved: lostItems = true
    onModelChanged: {
        for (let above = parent; lostItems && above; above = above.parent)
            above.ensurePolished()
        lostItems = false
    }
}
