import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.VideoTypeObject

        Dialog {
            widget: ui.VideoTypeObject
            titleWidget: ui.name
            icon: "movie"
            closeHandler: ui.VideoTypePanelInfoOFF
            preferredWidth: 900

            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide

                Line {
                    spacing: Theme.wide

                    Picture { widget: ui.picture; size: 220 }
                    Stack {
                        Layout.fillHeight: false

                        Stars { widget: ui.star; size: 44 }
                        Caption { widget: ui.description }
                        Bar { widget: ui.progress; visible: fraction > 0 }
                    }
                }
            }

            actions: ActionButton { widget: ui.improve; icon: "upgrade"; primary: true; handler: ui.improve_video }
        }
    }

    Deferred {
        widget: ui.ImprovePanel

        Dialog {
            widget: ui.ImprovePanel
            title: "LEARNING THE CRAFT"
            icon: "school"
            preferredWidth: 900
            preferredHeight: 480
            behind: Particles { anchors.fill: parent; sparks: true; tone: Theme.gold }

            Line {
                spacing: Theme.wide
                Layout.fillHeight: true

                Dial {
                    widget: ui.improve_slider_procent
                    size: 250
                    tone: Theme.gold

                    text: Math.floor(widget.value) + "%"
                }
                Stack {
                    Layout.fillHeight: false

                    Picture { source: ui.picture.sprite; size: 96 }
                    Figure { widget: ui.VideoName }
                    Caption { text: "Your crew is working towards the next star."; tone: Theme.quiet }
                }
            }

            actions: ActionButton { text: "BOOST"; icon: "bolt"; primary: true; handler: ui.Booster; repeats: true }
        }
    }
}
