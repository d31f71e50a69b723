import QtQuick
import Tunecrest.Kit

Item {
    MenuBackdrop { anchors.fill: parent }
    Particles { anchors.fill: parent; widget: ui.Particle_1; sparks: true; tone: Theme.gold }
    MainMenu {
        x: Math.round(parent.width * 0.06)
        anchors.verticalCenter: parent.verticalCenter
    }

    MenuOptions {}
    // The campaigns fade out over the wizard.
    NewGameWizard {}
    CampaignChoice {}
    CeoPage {}
    Slot { anchors.fill: parent; widget: ui.LoadObject }
    LoadingScreen {}

    Dialog {
        widget: ui.HelpPanel
        level: Theme.levelMessage
        preferredWidth: 680
        icon: "info"
        tone: Theme.info
        title: "GOOD TO KNOW"
        closeHandler: ui.HelpExit

        Caption { widget: ui.HelpText; size: Theme.lead }
    }
}
