import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Overlay {
    level: Theme.levelProgress

    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    Particles { anchors.fill: parent; sparks: true; tone: Theme.highlight }
    Stack {
        anchors.centerIn: parent
        width: 820
        spacing: Theme.wide

        Picture { source: "app/company"; size: 168; Layout.alignment: Qt.AlignHCenter }
        Heading { widget: ui.wczytywanie_header; size: Theme.huge; centered: true }
        Caption { widget: ui.wczytywanie_message; size: Theme.lead; tone: Theme.quiet; centered: true }
    }
}
