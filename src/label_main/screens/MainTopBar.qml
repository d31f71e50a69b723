import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The CEO, the four tabs, cash and reputation, the month with its golden gauge, and the exit.
Rectangle {
    id: root

    readonly property var panels: ui.panels

    // The game colours the open tab red or yellow, and the others black.
    component MainTab: Tab {
        id: tab

        property Widget shine

        selected: widget.hasColor && widget.color.r > 0.5
        color: selected ? Theme.toned(widget.color) : restColor

        Landmark { name: tab.text.toLowerCase() + " tab" }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: tab.height + 5
            width: tab.width - 2 * Theme.gap
            height: 4
            radius: 2
            visible: tab.shine.shown
            color: Theme.faded(tab.color, 0.7)
        }
    }

    implicitHeight: 88
    color: Theme.bar

    Line {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.tight

        Tappable {
            objectName: "avatar"
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            handler: ui.open_side_panel
            Layout.rightMargin: Theme.tight

            Picture { widget: ui.AvatarCeo; size: Theme.touch; crop: true; radius: size / 2 }
        }
        MainTab {
            text: "LABEL"; icon: "album"
            widget: root.panels.Button_Wytwornia; shine: root.panels.ShineLabel; handler: ui.label
        }
        MainTab {
            text: "STUDIO"; icon: "mic"
            widget: root.panels.Button_Studio; shine: root.panels.ShineStudio; handler: ui.studio
        }
        MainTab {
            text: "ARTISTS"; icon: "groups"
            widget: root.panels.Button_Artist; shine: root.panels.ShineArtist; handler: ui.artysci
        }
        MainTab {
            text: "SALES"; icon: "trending_up"
            widget: root.panels.Button_Sprzedaz; shine: root.panels.ShineSale; handler: ui.sprzedaz_realizacja_plyt
        }
        Spacer {}
        Stack {
            id: cash

            spacing: 0
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: 180

            Heading { widget: ui.cash; tone: text.startsWith("-") ? Theme.danger : Theme.money }
            Caption { widget: ui.wytwornia_rep; quiet: true; single: true }
            Component.onCompleted: Theme.cashFigure = cash
            Component.onDestruction: if (Theme.cashFigure === cash) Theme.cashFigure = null
        }
        Tappable {
            objectName: "golden gauge"
            implicitWidth: 200
            implicitHeight: Theme.touch
            handler: ui.ShowGoldenTimeInfo
            Layout.rightMargin: Theme.tight

            Stack {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: Theme.tight

                Caption { widget: root.panels.RoundText; bold: true; single: true }
                Line {
                    spacing: 6

                    Icon { name: "auto_awesome"; size: 18; color: Theme.gold }
                    Bar { widget: root.panels.GoldTimeSlider; tone: Theme.gold }
                }
            }
        }
        IconButton { icon: "menu"; handler: ui.ExitPanelOn; Landmark { name: "exit" } }
    }
}
