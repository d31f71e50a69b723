import QtQuick
import Tunecrest.Kit

// Twelve rings in the colour of the label's level. They only decorate.
Grid {
    id: root

    property Widget widget
    property real size: 32

    columns: 12
    spacing: Theme.tight

    Repeater {
        model: 12

        Dial {
            required property int index

            size: root.size
            fraction: (index + 1) / 12
            tone: Theme.colorOf(root.widget, Theme.violet)
        }
    }
}
