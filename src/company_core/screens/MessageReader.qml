import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Card {
    padding: Theme.gap + 4
    spacing: 12

    Heading { widget: ui.message_title; size: Theme.lead; single: false }
    Card {
        widget: ui.message_panel
        sunken: true
        glow: Theme.hero
        verticalPadding: 10

        Line {
            Picture { widget: ui.sender_image }
            Stack {
                spacing: 4

                Caption { widget: ui.sender_name; bold: true }
                Stars { widget: ui.sender_stars; size: 22 }
            }
        }
    }
    Line {
        Layout.fillHeight: true

        Scroller { scrollbar: ui.scroll; Caption { widget: ui.message } }
        GameBox { box: ui.cover; size: 280; handler: ui.game_click; Layout.alignment: Qt.AlignTop }
    }
    Line {
        visible: ui.button.self.shown || ui.button2.self.shown
        spacing: Theme.tight
        Layout.alignment: Qt.AlignRight

        LinkButton { link: ui.button; handler: ui.button_click }
        LinkButton { link: ui.button2; handler: ui.button2_click }
    }

    component LinkButton: Card {
        id: button

        required property var link

        widget: link.self
        sunken: true
        verticalPadding: 0
        radius: Theme.controlRadius
        border.color: Theme.accent
        Layout.fillWidth: false

        Line {
            spacing: 10

            Picture { widget: button.link.icon; size: 40 }
            Caption { widget: button.link.text; bold: true; single: true }
        }
    }
}
