import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Shows a LegendSheet group: the cover beside the facts. Children go below the facts.
Line {
    id: root

    default property alias extra: extra.data
    required property var sheet

    spacing: Theme.wide

    Cover {
        id: cover

        widget: root.sheet.cover_background
        size: 400
        Layout.alignment: Qt.AlignTop
        // Some tints are translucent, and nothing behind the cover may show through.
        base: Theme.card
        scrim: [[0.55, 0], [1, 0.9]]

        CoverText { widget: root.sheet.cover_name; x: 24; y: 304; width: 352; height: 30; size: 24 }
        CoverText { widget: root.sheet.cover_title; x: 24; y: 336; width: 352; height: 48; size: 38 }
    }
    Stack {
        spacing: 12
        Layout.fillHeight: true

        Line {
            spacing: Theme.tight

            Chip { widget: root.sheet.sprzedanych; icon: "album"; tone: Theme.info }
            Chip { widget: root.sheet.reputation; icon: "workspace_premium"; tone: Theme.gold }
        }
        Caption { widget: root.sheet.Desc; size: Theme.lead; fit: true; Layout.fillHeight: true }
        Figure { widget: root.sheet.CurrentPrice; tone: Theme.money }
        Stack { id: extra; spacing: 12; Layout.fillHeight: false }
    }
}
