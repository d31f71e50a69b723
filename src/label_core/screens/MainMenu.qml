import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    spacing: 12

    Picture { source: "app/label"; size: 88 }
    Heading { text: "TUNECREST"; size: Theme.giant; Layout.fillWidth: false; Layout.bottomMargin: -Theme.gap }
    Caption {
        text: "Sign the stars. Top the charts. Rule the music."
        size: Theme.lead
        tone: Theme.gold
        Layout.fillWidth: false
        Layout.bottomMargin: Theme.wide
    }
    Stack {
        spacing: 12
        Layout.fillWidth: false
        Layout.preferredWidth: 440

        Entry { text: "NEW GAME"; icon: "play_arrow"; primary: true; handler: ui.PanelOn; Layout.preferredHeight: 80 }
        Entry { text: "LOAD"; icon: "folder_open"; widget: ui.Load; handler: ui.LoadingScreenMethod3 }
        Entry { text: "HIGH SCORES"; icon: "emoji_events"; handler: ui.global_results }
        Line {
            spacing: 12

            Entry { text: "OPTIONS"; icon: "settings"; handler: ui.options.open }
            Entry { text: "EXIT"; icon: "logout"; handler: ui.ExitExit }
            IconButton { icon: "thumb_up"; widget: ui.social; handler: ui.face }
        }
    }

    component Entry: ActionButton {
        leftAligned: true
        Layout.fillWidth: true
    }
}
