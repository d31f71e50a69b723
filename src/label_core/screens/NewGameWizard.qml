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
            backWidget: root.wizard.logo_back
            nextWidget: root.wizard.logo_next
        }
        Picker {
            widget: root.wizard.third
            question: "Choose your colour"
            picture: root.wizard.KOLOR
            answer: root.wizard.color_number
            backHandler: root.wizard.back_kolor
            nextHandler: root.wizard.next_kolor
            backWidget: root.wizard.color_back
            nextWidget: root.wizard.color_next
        }
    }
    Line {
        spacing: Theme.tight

        Step { step: 0; text: "1  NAME" }
        StepLink { step: 1 }
        Step { step: 1; text: "2  GENRE" }
        StepLink { step: 2 }
        Step { step: 2; text: "3  LOGO" }
        StepLink { step: 3 }
        Step { step: 3; text: "4  COLOUR" }
        Spacer {}
        ActionButton { widget: root.wizard.button1; text: "NEXT"; primary: true; handler: root.wizard.NextButton }
        ActionButton { widget: root.wizard.button2; text: "FINISH"; primary: true; handler: ui.LoadingScreenMethod }
    }

    // Where the player is among the pages: an indicator, since the pages are reached only in turn.
    readonly property var pages: [wizard.first, wizard.firstfirst, wizard.second, wizard.third]
    readonly property int page: pages.findIndex(shown => shown.shown)

    component Step: Line {
        property int step
        property alias text: name.text
        readonly property color tone: step === root.page ? Theme.gold : step < root.page ? Theme.text : Theme.quiet

        spacing: 6
        Layout.fillWidth: false

        Icon {
            name: step === root.page ? "radio_button_checked" : step < root.page ? "check_circle" : "radio_button_unchecked"
            size: 20
            color: parent.tone
        }
        Caption { id: name; tone: parent.tone; size: Theme.small; bold: step === root.page; single: true; Layout.fillWidth: false }
    }
    component StepLink: Rectangle {
        property int step

        implicitWidth: 20
        implicitHeight: 2
        color: step <= root.page ? Theme.text : Theme.faded(Theme.quiet, 0.5)
    }

    component Picker: Stack {
        property alias question: question.text
        property alias picture: picture.widget
        property alias answer: answer.widget
        property alias backHandler: stepper.backHandler
        property alias nextHandler: stepper.nextHandler
        property alias backWidget: stepper.backWidget
        property alias nextWidget: stepper.nextWidget

        spacing: Theme.wide

        Heading { id: question; centered: true }
        Stepper {
            id: stepper

            Picture { id: picture; size: 220; Layout.alignment: Qt.AlignHCenter }
        }
        Figure { id: answer; centered: true; tone: Theme.gold }
    }
}
