import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    component VideoCard: Card {
        id: card

        required property int index
        required property var modelData
        // Lettered once the grid has placed the card in view, or when the player scrolls to it. A card that the
        // grid has not placed yet stands at the top.
        readonly property bool near: (y > 0 || index < grid.columns) && y < scroller.contentY + scroller.height
        property bool lettered: false

        onNearChanged: lettered = lettered || near
        Component.onCompleted: lettered = near

        widget: modelData.self
        handler: ui.open_video
        argument: index
        padding: 10
        spacing: 4
        Layout.fillWidth: false
        Layout.fillHeight: true
        Layout.preferredWidth: Math.floor((root.width - 10 - 2 * Theme.tight) / 3)
        // So that the grid's first placing already has the headings wrapped, and the rows their final heights.
        implicitWidth: Layout.preferredWidth

        // The cover is built with its lettering: a card out of sight keeps only its place, which is the cover's size.
        Loader {
            active: card.lettered
            // As wide as the card will be once laid out, and no wider or narrower meanwhile, so that its lettering is
            // fitted once and not again for each width that the card passes through.
            Layout.fillWidth: false
            Layout.preferredWidth: card.Layout.preferredWidth - 2 * card.padding
            Layout.preferredHeight: 160

            sourceComponent: Cover {
                widget: card.modelData.background
                size: 160
                // Some tints are translucent, and nothing behind the cover may show through.
                base: Theme.card
                scrim: [[0, 0.3], [1, 0.3]]

                CoverText { widget: card.modelData.artist; x: 12; y: 10; width: parent.width - 72; height: 32; size: 22 }
                CoverText {
                    widget: card.modelData.title
                    x: 12
                    y: parent.height - height - 10
                    width: parent.width - 24
                    height: 44
                    verticalAlignment: Text.AlignBottom
                }
                Icon { anchors.centerIn: parent; name: "play_circle_filled"; size: 56; opacity: 0.85 }
                Later {
                    x: parent.width - width - Theme.tight
                    y: Theme.tight
                    shown: card.modelData.PromotedIcon.shown

                    sourceComponent: Badge {
                        widget: card.modelData.PromotedIcon; icon: "campaign"; tone: Theme.orange; color: Theme.ink; size: 40
                    }
                }
            }
        }
        Caption { widget: card.modelData.heading; size: Theme.small; bold: true; verticalAlignment: Text.AlignTop; Layout.fillHeight: true }
        Caption { widget: card.modelData.views; size: Theme.small; tone: Theme.info; single: true }
    }

    Scroller {
        id: scroller

        anchors.fill: parent
        scrollbar: ui.VideoScrool

        GridLayout {
            id: grid

            columns: 3
            rowSpacing: Theme.tight
            columnSpacing: Theme.tight
            Layout.fillWidth: false

            Repeater { model: ui.cards; VideoCard {} }
        }
    }
    EmptyNote {
        anchors.centerIn: parent
        width: 520
        visible: !ui.cards[0].self.shown
        icon: "movie"
        text: "No music videos yet. Start one under PRODUCTION."
    }
}
