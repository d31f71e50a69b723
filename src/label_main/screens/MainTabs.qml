import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The four tab bodies: view buttons on the left, the chosen view beside them.
Item {
    id: root

    readonly property var panels: ui.panels

    // The game colours the chosen view's button red, and the others black or grey.
    component ViewButton: Tab {
        side: true
        selected: widget.hasColor && widget.color.r > 0.5
        color: selected ? selectedColor : restColor
        Layout.fillWidth: true
    }
    component Views: Stack {
        width: 240
        height: parent.height
        spacing: Theme.tight
    }
    component View: Slot {
        anchors.fill: parent
        anchors.leftMargin: 240 + Theme.gap
    }
    component Scenery: Picture {
        crop: true
        radius: Theme.controlRadius
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    Pane {
        anchors.fill: parent
        widget: root.panels.MenuRight_Wytwornia

        Slot { anchors.fill: parent; widget: root.panels.overview }
        // In the gap that the overview leaves for it.
        Slot { anchors.bottom: parent.bottom; width: parent.width - 488; height: 110; widget: root.panels.goal_card }
    }

    Deferred {
        widget: root.panels.MenuRight_Studio
        fills: true
        anchors.fill: parent

        Pane {
            anchors.fill: parent
            widget: root.panels.MenuRight_Studio

            Views {
                ViewButton { text: "RECORD STUDIO"; icon: "mic"; widget: ui.Button_Studio1; handler: ui.studio }
                ViewButton {
                    id: movie
                    text: "MOVIE STUDIO"; icon: "movie"; widget: ui.Button_Studio2; handler: ui.STUDIO2_BUTTON_SELECT
                }
                ViewButton {
                    text: "MANAGEMENT"; icon: "apartment"; widget: ui.Button_Studio3; handler: ui.STUDIO3_BUTTON_SELECT
                }
                Scenery { widget: ui.studio_background }
                Line {
                    spacing: Theme.tight

                    ActionButton { text: "ACOUSTICS"; handler: ui.open_acoustics; Layout.fillWidth: true }
                    IconButton { visible: !movie.selected; icon: "help_outline"; handler: ui.Help4 }
                    IconButton { visible: movie.selected; icon: "help_outline"; handler: ui.Help5 }
                }
            }
            View { widget: root.panels.MenuRight_AudioStudio }
            View { widget: root.panels.MenuRight_MovieStudio }
            View { widget: root.panels.MenuRight_ManagmentStudio }
        }
    }

    Deferred {
        widget: root.panels.MenuRight_Artysci
        fills: true
        anchors.fill: parent

        Pane {
            anchors.fill: parent
            widget: root.panels.MenuRight_Artysci

            Views {
                ViewButton {
                    text: "PERFORMERS"; icon: "mic_external_on"; widget: ui.MenuLEFT_Artysci_Artysci; handler: ui.artysci
                }
                ViewButton {
                    readonly property Widget backing: ui.MenuLEFT_Artysci_producenci_tlo

                    text: "PRODUCERS"; icon: "tune"; widget: ui.MenuLEFT_Artysci_producenci; handler: ui.Artysci_Producenci

                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        visible: parent.backing.hasColor
                        radius: Theme.controlRadius
                        color: parent.backing.color
                    }
                }
                ViewButton {
                    text: "SIGNED"; icon: "history_edu"
                    widget: ui.MenuLEFT_Artysci_PodpisaniArtysci; handler: ui.Artysci_Podpisani
                }
                // Round, so no taller than the rail is wide: on a tall screen it stands at the foot of the rail.
                Spacer {}
                Scenery { widget: ui.ArtistImage; crop: false; Layout.fillHeight: false; Layout.preferredHeight: 240 }
            }
            Pane {
                anchors.fill: parent
                widget: root.panels.MenuRight_Artysci_PANEL

                View { widget: root.panels.panelartistb }
                View { widget: root.panels.panelartistprodb }
            }
            View { widget: root.panels.signed_artists }
        }
    }

    Deferred {
        widget: root.panels.MenuRight_Sprzedaz
        fills: true
        anchors.fill: parent

        Pane {
            anchors.fill: parent
            widget: root.panels.MenuRight_Sprzedaz

            Views {
                ViewButton {
                    text: "PRODUCTION"; icon: "tune"
                    widget: ui.MenuLEFT_Sprzedaz_WydajPlyte; handler: ui.sprzedaz_realizacja_plyt
                }
                ViewButton {
                    text: "MARKETING"; icon: "campaign"; widget: ui.MenuLEFT_Sprzedaz_Zestawienia; handler: ui.sprzedaz
                }
                ViewButton {
                    text: "ALBUMS"; icon: "library_music"; widget: ui.MenuLEFT_Sprzedaz_MojePlyty; handler: ui.wydane_plyty
                }
                ViewButton {
                    text: "VIDEOS"
                    icon: "movie"
                    widget: ui.MenuLEFT_Sprzedaz_MojeVideo
                    handler: ui.wydane_video
                }
                Spacer {}
            }
            View { widget: root.panels.MenuRight_Sprzedaz_Realizacja_Plyt }
            Pane {
                anchors.fill: parent
                widget: root.panels.MenuRight_Sprzedaz_ZESTAWIENIE

                View { widget: root.panels.marketing; anchors.bottomMargin: Theme.touch + Theme.gap }
                View { widget: root.panels.genre_sales; anchors.topMargin: parent.height - Theme.touch }
            }
            View { widget: root.panels.MenuRight_Sprzedaz_WydanePlyty }
            View { widget: root.panels.panel_mojevideo }
        }
    }
}
