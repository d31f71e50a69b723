import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    preferredWidth: 1140
    icon: "save"
    titleWidget: ui.heading
    closeHandler: ui.close

    Caption { widget: ui.hint; tone: Theme.quiet }
    Line {
        Repeater {
            model: ui.cards.length

            Card {
                id: card

                required property int index
                readonly property var slot: ui.cards[index]

                widget: slot.self
                handler: ui.choose
                argument: index
                sunken: true
                glow: slot.used.shown ? Theme.faded(Theme.hero, 0.7) : Theme.none
                padding: Theme.wide
                Layout.preferredWidth: 1
                Layout.preferredHeight: 390

                Stack {
                    widget: card.slot.used
                    spacing: Theme.tight

                    Picture { widget: card.slot.logo; size: 120; Layout.alignment: Qt.AlignHCenter }
                    Heading { widget: card.slot.name; centered: true; single: false; fit: true; Layout.preferredHeight: 56 }
                    Stars { widget: card.slot.star; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: Theme.tight }
                    Caption { widget: card.slot.cash; tone: Theme.money; size: Theme.lead; bold: true; centered: true }
                    Caption { widget: card.slot.round; centered: true }
                    Caption { widget: card.slot.albums; centered: true }
                }
                EmptyNote { widget: card.slot.free; icon: "album"; text: "EMPTY SLOT" }
                EmptyNote { widget: card.slot.damaged; icon: "warning"; text: "DAMAGED SLOT" }
            }
        }
    }
    ActionButton {
        widget: ui.autosave
        icon: "update"
        leftAligned: true
        handler: ui.load_autosave
        Layout.fillWidth: true
    }
}
