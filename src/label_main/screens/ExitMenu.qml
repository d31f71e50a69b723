import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    component Choice: ActionButton {
        leftAligned: true
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    title: "MENU"
    icon: "menu"
    preferredWidth: 860
    closeHandler: ui.ExitPanelOFF

    Line {
        spacing: Theme.wide

        Card {
            sunken: true
            padding: Theme.wide
            Layout.fillWidth: false
            Layout.preferredWidth: 380

            DialledLogo {
                dials: ui.RadialSave
                dialsShown: ui.RadialMenu.shown
                logo: ui.LogoMenu
                Layout.alignment: Qt.AlignHCenter
            }
            Figure { widget: ui.score; tone: Theme.gold; centered: true; Layout.topMargin: Theme.tight }
            Caption { widget: ui.RankScore; size: Theme.lead; tone: Theme.quiet; bold: true; centered: true }
        }
        Stack {
            spacing: 12

            Choice { text: "HOW TO PLAY"; icon: "menu_book"; handler: ui.open_paged_help }
            Choice { text: "SEND SCORE"; icon: "cloud_upload"; handler: ui.ExitPanelExitNewGame }
            Choice { text: "EXIT TO MAIN MENU"; icon: "logout"; handler: ui.ExitToMainMenu }
            Choice {
                text: "SAVE GAME"
                icon: "save"
                primary: true
                widget: ui.zapisz
                handler: ui.ExitPanelSave

                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    widget: ui.zapisz_strzalka_button
                    name: "chevron_right"
                }
            }
        }
    }
}
