import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Overlay {
    widget: ui.LoadingScreen
    level: Theme.levelProgress

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.mix(Theme.backdropTop, Theme.hero, 0.6) }
            GradientStop { position: 1; color: Theme.backdrop }
        }
    }
    Particles { anchors.fill: parent; sparks: true }
    Stack {
        anchors.centerIn: parent
        width: 900

        Vinyl {
            size: 380
            labelled: false
            Layout.alignment: Qt.AlignHCenter

            Dial { anchors.centerIn: parent; widget: ui.LoadingPercent; size: 156; tone: Theme.gold }
        }
        Icon { name: "format_quote"; size: 56; color: Theme.highlight; Layout.alignment: Qt.AlignHCenter }
        Caption {
            widget: ui.LoadingText
            size: Theme.lead
            centered: true
            fit: true
            verticalAlignment: Text.AlignTop
            Layout.preferredHeight: 100
        }
    }
}
