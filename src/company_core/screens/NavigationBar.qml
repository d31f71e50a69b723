import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var entries: [
        { text: "WIADOMOŚCI", icon: "email", handler: ui.Get_Panel_Message },
        { text: "PRODUKCJA", icon: "construction", handler: ui.Get_Panel_Games },
        { text: "WYDANE GRY", icon: "sports_esports", handler: ui.Get_Panel_Games_Finished },
        { text: "MARKI", icon: "local_offer", handler: ui.Get_Panel_Brand },
        { text: "LICENCJE", icon: "verified", handler: ui.Get_Panel_License },
        { text: "ZESPOŁY", icon: "groups", handler: ui.Get_Panel_Teams },
        { text: "PRACOWNICY", icon: "badge", handler: ui.Get_Panel_Employers },
        { text: "RYNEK", icon: "leaderboard", handler: ui.Get_Panel_Wallstreet },
        { text: "MENU", icon: "menu", handler: ui.menu }
    ]

    Line {
        anchors.fill: parent
        anchors.margins: Theme.tight
        spacing: Theme.tight

        Repeater {
            model: root.entries.length

            Tappable {
                id: tab

                required property int index
                readonly property var entry: root.entries[index]
                readonly property bool selected: widget !== null && widget.on

                widget: ui.tabs[index] ?? null
                handler: entry.handler
                implicitWidth: Math.max(Theme.touch, caption.implicitWidth + 10)
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.controlRadius
                    color: tab.selected ? Theme.accent : tab.pressed ? Theme.raised : Theme.none
                }
                Icon { id: icon; name: tab.entry.icon; size: 30; y: Theme.tight; anchors.horizontalCenter: parent.horizontalCenter }
                Heading {
                    id: caption

                    text: tab.entry.text
                    size: Theme.small
                    anchors { top: icon.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                }
                Rectangle {
                    visible: tab.index === 0
                    anchors { left: icon.right; leftMargin: 2; verticalCenter: icon.verticalCenter }
                    width: Math.max(height, unread.implicitWidth + 10)
                    height: 26
                    radius: height / 2
                    color: unread.text === "0" ? Theme.raised : Theme.gold

                    Heading { id: unread; widget: ui.newMessage; anchors.centerIn: parent; size: Theme.small; tone: Theme.textOn(parent.color) }
                }
            }
        }
    }
}
