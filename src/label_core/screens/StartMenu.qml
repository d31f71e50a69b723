import QtQuick
import Tunecrest.Kit

Item {
    MenuBackdrop { anchors.fill: parent }
    Particles { x: parent.width / 2; width: x; height: parent.height; widget: ui.Particle_1; sparks: true; tone: Theme.gold }
    MainMenu {
        x: Math.round(parent.width * 0.06)
        anchors.verticalCenter: parent.verticalCenter
    }

    Deferred {
        widget: ui.options.self
        wanted: ui.options.Panel2.shown || ui.options.Panel.shown
        source: Qt.resolvedUrl("MenuOptions.qml")
    }
    // The campaigns fade out over the wizard.
    Deferred { widget: ui.Panel.self; source: Qt.resolvedUrl("NewGameWizard.qml") }
    Deferred { widget: ui.Campaigns; source: Qt.resolvedUrl("CampaignChoice.qml") }
    Deferred { widget: ui.PersonalDetails.self; source: Qt.resolvedUrl("CeoPage.qml") }
    Slot { anchors.fill: parent; widget: ui.LoadObject }
    Deferred { widget: ui.LoadingScreen; source: Qt.resolvedUrl("LoadingScreen.qml") }

    Deferred {
        widget: ui.HelpPanel

        MessageBox { widget: ui.HelpPanel; textWidget: ui.HelpText; handler: ui.HelpExit }
    }
}
