import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var tones: [Theme.violet, Theme.orange, Theme.gold]

    Dialog {
        title: "MANAGE YOUR CHARACTER"
        icon: "school"
        tone: Theme.violet
        closeHandler: ui.personalupEXIT
        preferredWidth: 1200

        Line {
            CeoPortrait { sheet: ui.sheet; size: 220; Layout.fillWidth: false; Layout.preferredWidth: 340 }
            Stack {
                Repeater {
                    model: ui.sheet.skills.length

                    Card {
                        id: card

                        required property int index
                        readonly property var skill: ui.sheet.skills[index]

                        sunken: true
                        glow: Theme.faded(root.tones[index], 0.18)

                        Line {
                            Dial { widget: card.skill.dial; size: 104; tone: root.tones[card.index] }
                            Heading { widget: card.skill.text; size: Theme.lead }
                            IconButton { icon: "help_outline"; handler: ui.Help; argument: card.index }
                            ActionButton {
                                widget: ui.ImproveCash[card.index]
                                icon: "arrow_circle_up"
                                handler: ui.ImproveStart
                                argument: card.index
                                Layout.preferredWidth: 270
                            }
                        }
                    }
                }
            }
        }
        Line {
            Layout.preferredHeight: 44

            Caption { text: "Outside golden time, a training also earns golden points."; quiet: true }
            Chip { widget: ui.showTextObj3; icon: "info"; tone: Theme.gold }
            Line {
                widget: ui.showTextObj2
                spacing: Theme.tight
                Layout.fillWidth: false

                Picture { widget: ui.showTextObj2img; size: 40 }
                Chip { widget: ui.showTextObj2Text; tone: Theme.colorOf(ui.showTextObj2, Theme.money) }
            }
        }
    }

    Overlay {
        widget: ui.ImprovePanel
        level: Theme.levelProgress

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.mix(Theme.backdropTop, ui.ImprovePanelBackground.color, 0.3) }
                GradientStop { position: 1; color: Theme.backdrop }
            }
        }
        Particles { anchors.fill: parent; sparks: true; tone: Theme.gold }
        Stack {
            anchors.centerIn: parent
            width: 880
            spacing: Theme.wide

            Heading { text: "TRAINING"; size: Theme.large; centered: true }
            Line {
                spacing: 3 * Theme.wide
                Layout.alignment: Qt.AlignHCenter

                Dial { widget: ui.procent; size: 190; caption: "PROGRESS" }
                Picture { widget: ui.skillimage; size: 230 }
                Dial { widget: ui.SliderSkill; size: 190; caption: "SKILL" }
            }
            Bar { widget: ui.slider_procent }
            Caption { widget: ui.cytat; size: Theme.lead; centered: true; fit: true; Layout.preferredHeight: 110 }
        }
    }
}
