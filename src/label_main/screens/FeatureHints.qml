import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    // A speech bubble by a control of the top or bottom bar. It takes no input.
    component Bubble: Pane {
        id: bubble

        property alias text: caption.text
        property real tipX
        property bool tipUp

        width: caption.implicitWidth + 2 * Theme.gap
        height: 38

        InSight { item: bubble }
        Rectangle { x: bubble.tipX - 8; y: bubble.tipUp ? -6 : bubble.height - 10; width: 16; height: 16; rotation: 45; color: Theme.gold }
        Rectangle {
            readonly property bool isBox: true

            anchors.fill: parent
            radius: Theme.controlRadius
            color: Theme.gold

            Caption { id: caption; anchors.centerIn: parent; size: Theme.small; bold: true; tone: Theme.ink }
        }
    }

    component Hint: Dialog {
        id: hint

        property alias picture: picture.source
        property alias text: caption.text

        icon: "lightbulb"
        tone: Theme.gold
        preferredWidth: 820

        Line {
            spacing: Theme.wide

            Picture { id: picture; size: 170 }
            Caption { id: caption; size: Theme.lead }
        }

        actions: ActionButton { text: "GOT IT"; primary: true; handler: hint.closeHandler }
    }

    Bubble {
        widget: ui.GoldenTime
        text: "Tap the gauge: what is golden time?"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 84
        tipX: width - 170
        tipUp: true
    }
    Bubble {
        widget: ui.BoxOffice
        text: "See who tops the charts"
        x: Theme.gap
        y: parent.height - 88 - height + 4
        tipX: Theme.touch / 2
    }

    Deferred {
        widget: ui.PopularityMessage

        Hint {
            widget: ui.PopularityMessage
            title: "KEEP YOUR ALBUMS POPULAR"
            picture: "Personal/2"
            text: "An album's popularity falls every round, and its sales fall with it. Open the album under SALES and promote it to win its audience back."
            closeHandler: ui.ExitPopularity
        }
    }
    Deferred {
        widget: ui.UnlockVideoMessage

        Hint {
            widget: ui.UnlockVideoMessage
            title: "MUSIC VIDEOS UNLOCKED"
            picture: "special/2"
            text: "You can now shoot videos for the tracks of your albums. Start one under SALES, and hire its director in the movie studio. A good video sells albums and grows your channel."
            closeHandler: ui.ExitVideoUnlock
        }
    }
}
