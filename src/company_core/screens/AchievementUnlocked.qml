import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "NOWE OSIĄGNIĘCIE"
    icon: "emoji_events"
    tone: Theme.gold
    closeHandler: ui.exit
    above: Particles { anchors.fill: parent }

    Badge { icon: "emoji_events"; tone: Theme.gold; size: 168; Layout.alignment: Qt.AlignHCenter }
    Heading { widget: ui.name; size: Theme.large; tone: Theme.gold; single: false; centered: true }
    Caption { widget: ui.quote; tone: Theme.quiet; centered: true }

    actions: ActionButton { text: "OK"; primary: true; handler: ui.exit }
}
