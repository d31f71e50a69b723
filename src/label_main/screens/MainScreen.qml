import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    readonly property var panels: ui.panels

    Rectangle {
        anchors.fill: parent
        visible: panels.GoldenTimeBackground.shown
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.gold, 0.4) }
            GradientStop { position: 1; color: Theme.faded(Theme.orange, 0.1) }
        }
    }
    Particles { anchors.fill: parent; widget: panels.ParticleMenu; sparks: true; count: 14 }
    Particles { anchors.fill: parent; widget: panels.particle; sparks: true; count: 8 }
    Particles { anchors.fill: parent; widget: panels.ParticleMenuGoldenTime; sparks: true; tone: Theme.gold }

    MainTopBar { id: topBar; width: parent.width }
    MainBottomBar { id: bottomBar; anchors.bottom: parent.bottom; width: parent.width }

    MainTabs {
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.gap
    }

    SideDrawer {
        widget: panels.side_panel
        closeHandler: ui.close_side_panel

        Slot { anchors.fill: parent; widget: panels.side_panel }
    }

    Repeater {
        model: [
            "PlytaInPruduction", "Panel_INFOPLYTA", "PromoteAlbumPanel", "Panel_ARTIST_INFO", "VideoPanel",
            "DirectorSelect", "NewTourObj", "TourPanel", "PersonalUP", "BoxOfficeObject", "AuctionsPanel", "Bank",
            "worldwide", "pop_levelstudio", "StatsPanel", "ExitPanel", "savepanel", "popups", "month_layer",
            "plytatracklist", "Panel_PlytaCompilation", "AwardWin", "VideoAwards", "BuyLegendsINFOpanel", "BuyLegend",
            "CampaingsUnlock", "NewVideoObject", "NewSocialMedia", "topmost"
        ]

        Slot {
            required property string modelData

            anchors.fill: parent
            widget: panels[modelData]
        }
    }

    Banner {
        widget: panels.ScorePlus

        Figure { widget: panels.ScorePlusText; tone: Theme.gold }
    }
    Overlay {
        widget: panels.ParticleConffettiAward
        level: Theme.levelBanner
        modal: false

        Particles { anchors.fill: parent; widget: panels.ParticleConffettiAward }
    }
}
