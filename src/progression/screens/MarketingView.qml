import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    spacing: 12

    Line {
        Heading { text: "SALE AND MARKETING DEPARTMENT" }
        ActionButton {
            text: "NEW DEPARTMENT"; icon: "add"; primary: !ui.NewCampaignPanel.shown; handler: ui.ShowNewSocialMedia
        }
    }
    Line {
        spacing: 12
        Layout.fillHeight: true

        Repeater {
            model: ui.MarketingPanel.length

            Item {
                id: place

                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true

                Later {
                    anchors.fill: parent
                    shown: !card.visible

                    sourceComponent: Card {
                        sunken: true

                        EmptyNote { icon: "share"; text: "No department yet"; Layout.fillHeight: false }
                    }
                }
                DepartmentCard {
                    id: card

                    anchors.fill: parent
                    department: ui.MarketingPanel[place.index]
                    // A tall screen gives the network's icon the room, as far as the card is wide.
                    size: Math.max(84, Math.min(0.6 * width, height - 190))
                    handler: ui.OpenDeparmentInfo
                    argument: place.index
                }
            }
        }
    }
    Line {
        spacing: 12
        Layout.preferredHeight: 116

        Card {
            spacing: 4
            verticalPadding: 12
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 340

            Heading { widget: ui.BudgetText; size: Theme.lead; tone: Theme.money }
            Caption { widget: ui.MarketingPowerText; quiet: true; single: true }
            Bar { widget: ui.MarketingPowerSlider; tone: Theme.orange }
        }
        Card {
            verticalPadding: 12
            glow: ui.ProductPromote.shown ? Theme.hero : Theme.none
            Layout.fillHeight: true

            Line {
                Line {
                    widget: ui.ProductPromote

                    AlbumCover { cover: ui.ProductPromoteAlbum; size: 88 }
                    Later {
                        shown: ui.ProductPromoteVideo.self.shown

                        sourceComponent: VideoStill { still: ui.ProductPromoteVideo; size: 88 }
                    }
                    Stack {
                        spacing: 4

                        Heading { text: "CAMPAIGN"; size: Theme.lead }
                        Caption { text: `MONTH ${ui.PromoSlider.value} OF ${ui.PromoSlider.maximum}`; quiet: true }
                        Bar { widget: ui.PromoSlider; tone: Theme.gold }
                    }
                }
                Later {
                    shown: !ui.ProductPromote.shown
                    Layout.fillWidth: true

                    sourceComponent: Line {
                        Badge { icon: "campaign"; tone: Theme.orange }
                        Caption {
                            text: ui.NewCampaignPanel.shown ? "Promote an album or a video for four months."
                                                            : "Open a department to promote your albums and videos."
                            tone: Theme.quiet
                        }
                    }
                }
                ActionButton {
                    widget: ui.NewCampaignPanel; text: "NEW CAMPAIGN"; primary: true; handler: ui.NewCampaignOpen
                }
            }
        }
    }
}
