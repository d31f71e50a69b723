import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Draws a `company::CoverShelf`, given as `shelf`. Empty places keep their room.
Line {
    id: root

    required property var shelf
    property real size: 170

    spacing: Theme.tight
    Layout.alignment: Qt.AlignHCenter

    Repeater {
        model: 3

        Rectangle {
            id: place

            required property int index

            implicitWidth: box.implicitWidth
            implicitHeight: root.size
            radius: box.radius
            color: Theme.faded(Theme.raised, 0.4)

            // The mark of an empty place, which a box covers whole.
            Loader {
                anchors.centerIn: parent
                active: !box.visible
                sourceComponent: Icon { name: "sports_esports"; size: 44; color: Theme.raised }
            }
            GameBox { id: box; box: root.shelf.covers[place.index]; size: root.size; handler: root.shelf.click_cover; argument: place.index }
        }
    }
}
