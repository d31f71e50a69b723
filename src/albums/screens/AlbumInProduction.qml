import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        title: "ALBUM IN PRODUCTION"
        icon: "graphic_eq"
        closeHandler: ui.PanelOFF
        preferredWidth: 1200

        Line {
            spacing: Theme.wide

            AlbumSleeve { cover: ui.cover; size: 416; pulled: 0.2 }
            Stack {
                spacing: Theme.tight

                Line {
                    Icon { name: "mic"; color: Theme.violet }
                    Heading { widget: ui.cover_studio }
                    // What the album may have, each built the first time it shows.
                    Later {
                        shown: ui.PromotedIcon.shown

                        sourceComponent: Chip {
                            widget: ui.PromotedIcon; text: "PROMOTED"; icon: "campaign"; tone: Theme.orange
                        }
                    }
                    Later {
                        shown: ui.PreorderImage.shown

                        sourceComponent: Chip {
                            widget: ui.PreorderImage; text: "PRE-ORDER"; icon: "shopping_cart"; tone: Theme.violet
                        }
                    }
                }
                Caption { text: "STUDIO REQUIREMENTS"; quiet: true; bold: true }
                RequirementIcons { id: requirements; requirements: ui.requirements; columns: 3; size: 80 }
                Subject { item: requirements }
            }
        }
        Card {
            sunken: true

            Line {
                spacing: Theme.wide
                Layout.minimumHeight: 84

                Line {
                    widget: ui.Level3
                    spacing: Theme.wide
                    Layout.fillWidth: !ui.stan.shown

                    Later {
                        shown: ui.popluarity.shown

                        sourceComponent: Dial { widget: ui.popluarity; size: 84; tone: Theme.orange }
                    }
                    Caption { visible: ui.popluarity.shown; text: "POPULARITY"; quiet: true; Layout.fillWidth: false }
                    Stat {
                        visible: !ui.PreOrderSold.shown
                        widget: ui.completion
                        caption: "COMPLETION"
                        icon: "task_alt"
                        tone: Theme.money
                        size: Theme.large
                    }
                    Later {
                        shown: ui.PreOrderSold.shown
                        Layout.fillWidth: true

                        sourceComponent: Figure { widget: ui.PreOrderSold; tone: Theme.money; centered: true }
                    }
                    Later {
                        shown: ui.PromoteButton.shown

                        sourceComponent: ActionButton {
                            widget: ui.PromoteButton; icon: "campaign"; primary: true; handler: ui.promote
                        }
                    }
                    Later {
                        shown: ui.PreorderButton.shown

                        sourceComponent: ActionButton {
                            widget: ui.PreorderButton
                            text: "START PRE-ORDER"
                            icon: "shopping_cart"
                            primary: true
                            handler: ui.start_preorder
                        }
                    }
                }
                Stack {
                    visible: ui.stan.shown
                    spacing: Theme.tight

                    Heading { text: "STAGE " + ui.stan.value + " / " + ui.stan.maximum; size: Theme.lead }
                    Bar { widget: ui.stan; tone: Theme.highlight; implicitHeight: 18 }
                }
            }
        }
    }
    Deferred {
        widget: ui.PreOrderObject

        Dialog {
            widget: ui.PreOrderObject
            title: "CHOOSE A PRE-ORDER"
            icon: "shopping_cart"
            tone: Theme.violet
            closeHandler: ui.close_preorder
            preferredWidth: 960

            Line {
                Repeater {
                    model: [
                        { name: "STANDARD", icon: "album", tone: Theme.info },
                        { name: "DELUXE", icon: "library_music", tone: Theme.violet },
                        { name: "COLLECTOR'S", icon: "diamond", tone: Theme.gold }
                    ]

                    Card {
                        id: tier

                        required property int index
                        required property var modelData

                        sunken: true
                        padding: Theme.wide
                        Layout.preferredWidth: 1

                        Badge {
                            icon: tier.modelData.icon
                            tone: tier.modelData.tone
                            size: 120
                            Layout.alignment: Qt.AlignHCenter
                        }
                        Heading { text: tier.modelData.name; centered: true }
                        Figure {
                            widget: ui.tiers[tier.index].gain
                            size: Theme.huge
                            tone: tier.modelData.tone
                            centered: true
                        }
                        Caption { text: "POPULARITY"; quiet: true; centered: true }
                        ActionButton {
                            widget: ui.tiers[tier.index].button
                            handler: ui.close_preorder
                            argument: tier.index + 1
                            primary: true
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.tight
                        }
                    }
                }
            }
        }
    }
}
