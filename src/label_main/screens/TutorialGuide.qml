import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    // The landmark of each arrow.
    readonly property var landmarks: [
        "label tab", "studio tab", "artists tab", "sales tab", "next round", "exit", "manage character", "level tasks",
        "worldwide", "fader"
    ]

    Deferred {
        widget: ui.TutorialPanel

        Overlay {
            widget: ui.TutorialPanel
            level: Theme.levelTutorial
            dims: ui.ShowText.shown

            Pointer { id: pointer; anchors.fill: parent; landmark: root.landmarks[ui.Strzalka.findIndex(arrow => arrow.shown)] ?? "" }
            Particles { anchors.fill: parent; visible: ui.ShowText.shown }

            Card {
                anchors.horizontalCenter: parent.horizontalCenter
                // Clear of the arrow above the side panel's button.
                anchors.horizontalCenterOffset: pointer.landmark === "manage character" ? 180 : 0
                y: ui.ShowText.shown ? (parent.height - height) / 2 : parent.height - height - 104
                width: 880
                height: implicitHeight
                padding: Theme.wide
                verticalPadding: 20
                glow: Theme.hero
                border.color: Theme.gold
                border.width: 2

                Line {
                    spacing: Theme.wide

                    Picture { source: ui.ShowText.shown ? "app/label" : "Avatar/Employers/3"; size: ui.ShowText.shown ? 170 : 96 }
                    Figure { widget: ui.ShowText; single: false }
                    TypedText { widget: ui.name; visible: !ui.ShowText.shown }
                    ActionButton { text: "NEXT"; primary: true; handler: ui.Next; implicitWidth: 140; Layout.alignment: Qt.AlignBottom }
                }
            }
        }
    }
}
