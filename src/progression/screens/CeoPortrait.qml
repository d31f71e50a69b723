import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The head of a CeoSheet group: portrait, name, stars and score.
Card {
    id: root

    required property var sheet
    property real size: 180

    sunken: true
    glow: Theme.hero
    spacing: 4
    verticalPadding: Theme.tight
    Layout.fillHeight: true

    Spacer {}
    Picture { widget: root.sheet.avatar; size: root.size; Layout.alignment: Qt.AlignHCenter }
    Heading { widget: root.sheet.name; centered: true }
    Stars { widget: root.sheet.star; size: 24; Layout.alignment: Qt.AlignHCenter }
    Heading { widget: root.sheet.Score; size: Theme.lead; tone: Theme.gold; centered: true }
    Spacer {}
}
