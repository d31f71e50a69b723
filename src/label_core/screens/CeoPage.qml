import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    id: root

    readonly property var page: ui.PersonalDetails

    widget: page.self
    preferredWidth: 1200
    icon: "person"
    title: "MEET THE BOSS"
    closeHandler: ui.PanelOFF

    Line {
        Card {
            sunken: true
            glow: Theme.faded(Theme.hero, 0.6)
            spacing: Theme.gap
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 400

            Line {
                Picture { widget: root.page.PersonalLogo; size: 72 }
                Heading { widget: root.page.PersonalLabelName; size: Theme.lead; single: false; fit: true; Layout.preferredHeight: 80 }
            }
            Stepper {
                backHandler: root.page.back_ceo
                nextHandler: root.page.next_ceo
                Layout.fillHeight: true

                Picture { widget: root.page.AvatarCeo; size: 190; Layout.alignment: Qt.AlignHCenter }
            }
            Field { widget: root.page.CeoName; placeholder: "Your name" }
        }
        Card {
            sunken: true
            padding: Theme.wide
            spacing: Theme.wide

            Line {
                Stack {
                    spacing: 0

                    Heading { widget: root.page.PersonalPoints; tone: Theme.gold }
                    Caption { text: "Drag the dials. A skill can start at 15 at most."; quiet: true }
                }
                ActionButton { text: "RESET"; icon: "refresh"; handler: root.page.ResetPoints }
            }
            Line {
                Skill { dial: root.page.PersonalNegotiate; name: "NEGOTIATION"; tone: Theme.money; help: ui.Help1 }
                Skill { dial: root.page.PersonalMarketing; name: "MARKETING"; tone: Theme.highlight; help: ui.Help2 }
                Skill { dial: root.page.PersonalRecord; name: "PRODUCTION"; tone: Theme.info; help: ui.Help3 }
            }
        }
    }
    Line {
        Toggle { widget: root.page.TutorialStart; text: "Play the tutorial" }
        Spacer {}
        ActionButton { text: "NEXT"; primary: true; handler: ui.LoadingScreenMethod2 }
    }

    component Skill: Stack {
        property alias dial: dial.widget
        property alias tone: dial.tone
        property alias name: help.text
        property alias help: help.handler

        spacing: Theme.wide
        Layout.preferredWidth: 1

        Dial { id: dial; size: 176; draggable: true; Layout.alignment: Qt.AlignHCenter }
        ActionButton { id: help; icon: "help_outline"; Layout.fillWidth: true }
    }
}
