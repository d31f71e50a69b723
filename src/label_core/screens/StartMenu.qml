import QtQuick
import Tunecrest.Kit

Item {
    MenuBackdrop { anchors.fill: parent }
    Particles { x: parent.width / 2; width: x; height: parent.height; widget: ui.Particle_1; sparks: true; tone: Theme.gold }
    MainMenu {
        x: Math.round(parent.width * 0.06)
        anchors.verticalCenter: parent.verticalCenter
    }

    Deferred { widget: ui.options.self; MenuOptions {} }
    // The campaigns fade out over the wizard.
    Deferred { widget: ui.Panel.self; NewGameWizard {} }
    Deferred { widget: ui.Campaigns; CampaignChoice {} }
    Deferred { widget: ui.PersonalDetails.self; CeoPage {} }
    Slot { anchors.fill: parent; widget: ui.LoadObject }
    Deferred { widget: ui.LoadingScreen; LoadingScreen {} }

    Deferred {
        widget: ui.HelpPanel

        MessageBox { widget: ui.HelpPanel; textWidget: ui.HelpText; handler: ui.HelpExit }
    }
}
