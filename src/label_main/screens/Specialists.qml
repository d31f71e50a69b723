import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.SelectEmployerPanel

        Dialog {
            widget: ui.SelectEmployerPanel
            title: "HIRE A SPECIALIST"
            icon: "person_add"
            closeHandler: ui.ExitSelectEmployers
            preferredWidth: 1220

            Line {
                spacing: Theme.tight

                Repeater {
                    model: ui.candidates.length

                    Card {
                        id: offer

                        required property int index
                        readonly property var candidate: ui.candidates[index]

                        sunken: true
                        Layout.preferredWidth: 1

                        SpecialistPortrait {
                            face: offer.candidate.face
                            size: 160
                            opacity: offer.candidate.Select.interactable ? 1 : 0.5
                        }
                        Caption {
                            widget: offer.candidate.bonus
                            size: Theme.small
                            tone: Theme.money
                            centered: true
                            Layout.preferredHeight: 52
                        }
                        ActionButton {
                            widget: offer.candidate.Select
                            text: available ? "HIRE" : "HIRED"
                            icon: available ? "add" : "check"
                            handler: ui.SelectEmployer
                            argument: offer.index + 1
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Caption { text: "Hiring costs one employee point."; quiet: true }
        }
    }

    Deferred {
        widget: ui.EmployerInfoPanel

        Dialog {
            widget: ui.EmployerInfoPanel
            title: "SPECIALIST"
            icon: "badge"
            closeHandler: ui.ExitEmployerInfo
            preferredWidth: 880
            actions: [
                Caption { text: "Each level costs one employee point."; quiet: true },
                ActionButton { text: "IMPROVE"; icon: "arrow_circle_up"; primary: true; handler: ui.ImproveEmployer }
            ]

            Line {
                spacing: Theme.wide

                SpecialistPortrait { face: ui.employer; size: 240; Layout.preferredWidth: 280; Layout.fillWidth: false }
                Stack {
                    spacing: Theme.tight

                    Repeater {
                        model: ui.bonuses.length

                        Card {
                            id: level

                            required property int index
                            readonly property var bonus: ui.bonuses[index]
                            readonly property bool reached: bonus.SkillImage.on

                            sunken: true
                            glow: Theme.faded(bonus.SkillImage.color, 0.3)

                            Line {
                                Icon {
                                    name: level.reached ? "check_circle" : "lock"
                                    color: level.reached ? Theme.money : Theme.quiet
                                }
                                Caption { widget: level.bonus.Skill; bold: true; tone: level.reached ? Theme.text : Theme.quiet }
                                Caption { text: "LEVEL " + (level.index + 1); quiet: true; Layout.fillWidth: false }
                            }
                        }
                    }
                }
            }
        }
    }

    Deferred {
        widget: ui.Cytat

        Dialog {
            widget: ui.Cytat
            title: "PROMOTED!"
            icon: "military_tech"
            tone: Theme.gold
            closeHandler: ui.ExitCytat
            preferredWidth: 900
            behind: Particles { anchors.fill: parent }
            actions: ActionButton { text: "CLOSE"; primary: true; handler: ui.ExitCytat }

            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide

                Line {
                    spacing: Theme.wide

                    Picture { widget: ui.CytatAvatar; size: 220 }
                    Caption { widget: ui.CytatText; size: Theme.lead }
                }
            }
        }
    }
}
