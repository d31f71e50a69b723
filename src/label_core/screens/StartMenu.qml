import QtQuick
import Tunecrest.Kit

Item {
    MenuBackdrop { anchors.fill: parent }
    Particles { x: parent.width / 2; width: x; height: parent.height; widget: ui.Particle_1; sparks: true; tone: Theme.gold }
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

    MessageBox { widget: ui.HelpPanel; textWidget: ui.HelpText; handler: ui.HelpExit }
}
