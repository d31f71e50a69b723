import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    id: root

    readonly property var wizard: ui.Panel

    widget: wizard.self
    preferredWidth: 1140
    preferredHeight: 620
    icon: "album"
    title: "FOUND YOUR LABEL"
    closeHandler: ui.PanelOFF

    Line {
        spacing: Theme.wide
        Layout.fillHeight: true

        Card {
            sunken: true
            glow: Theme.faded(Theme.hero, 0.6)
            spacing: Theme.gap
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 500

            Spacer {}
            RecordSleeve {
                widget: root.wizard.KOLOR
                size: 260
                Layout.alignment: Qt.AlignHCenter

                Picture { anchors.centerIn: parent; widget: root.wizard.LOGO; size: 160 }
            }
            Heading { widget: root.wizard.label_name; centered: true }
            Spacer {}
        }
        Stack {
            widget: root.wizard.first
            spacing: Theme.tight

            Heading { text: "Every legend needs a name"; Layout.bottomMargin: Theme.gap }
            Caption { text: "LABEL NAME"; quiet: true }
            Field { widget: root.wizard.input; placeholder: "NEW BAD LABEL" }
            Caption { text: "STUDIO NAME"; quiet: true; Layout.topMargin: Theme.gap }
            Field { widget: root.wizard.input_studio; placeholder: "NEW BAD LABEL STUDIO" }
        }
        Picker {
            widget: root.wizard.firstfirst
            question: "What does your studio do best?"
            picture: root.wizard.MusicGenre
            answer: root.wizard.genre_name
            backHandler: root.wizard.BackGenre
            nextHandler: root.wizard.NextGenre
        }
        Picker {
            widget: root.wizard.second
            question: "Choose your logo"
            picture: root.wizard.LOGO
            answer: root.wizard.logo_number
            backHandler: root.wizard.back_logo
            nextHandler: root.wizard.next_logo
        }
        Picker {
            widget: root.wizard.third
            question: "Choose your colour"
            picture: root.wizard.KOLOR
            answer: root.wizard.color_number
            backHandler: root.wizard.back_kolor
            nextHandler: root.wizard.next_kolor
        }
    }
    Line {
        spacing: Theme.tight

        Step { text: "1  NAME"; page: root.wizard.first }
        Step { text: "2  GENRE"; page: root.wizard.firstfirst }
        Step { text: "3  LOGO"; page: root.wizard.second }
        Step { text: "4  COLOUR"; page: root.wizard.third }
        Spacer {}
        ActionButton { widget: root.wizard.button1; text: "NEXT"; primary: true; handler: root.wizard.NextButton }
        ActionButton { widget: root.wizard.button2; text: "FINISH"; primary: true; handler: ui.LoadingScreenMethod }
    }

    component Step: Chip {
        property Widget page

        tone: page.shown ? Theme.gold : Theme.quiet
    }

    component Picker: Stack {
        property alias question: question.text
        property alias picture: picture.widget
        property alias answer: answer.widget
        property alias backHandler: stepper.backHandler
        property alias nextHandler: stepper.nextHandler

        spacing: Theme.wide

        Heading { id: question; centered: true }
        Stepper {
            id: stepper

            Picture { id: picture; size: 220; Layout.alignment: Qt.AlignHCenter }
        }
        Figure { id: answer; centered: true; tone: Theme.gold }
    }
}
