import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The charts, achievements, auctions and goal; the label's standing over the chart ticker; the next month.
Rectangle {
    id: root

    readonly property var panels: ui.panels
    readonly property var campaignIcons: ["podcasts", "album", "radio"]
    // From the slow clock, and only while something that it drives shows.
    readonly property real beat: Theme.animated && (panels.DynamicGoalsAnim.shown || panels.DolAnim.shown)
                                 ? (Theme.slowClock % 2.4) / 2.4 * 2 * Math.PI
                                 : 0

    implicitHeight: 88
    color: Theme.bar

    Line {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.tight

        IconButton { icon: "leaderboard"; handler: ui.ShowBoxOffice }
        IconButton { icon: "emoji_events"; handler: ui.open_achievements }
        IconButton { icon: "gavel"; handler: ui.open_auctions }
        Item {
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            Layout.rightMargin: Theme.tight

            Rectangle {
                anchors.fill: parent
                radius: Theme.controlRadius
                color: Theme.well

                Icon { anchors.centerIn: parent; name: "flag"; size: 32; color: Theme.border }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                visible: root.panels.DynamicGoalsAnim.shown
                radius: Theme.controlRadius + 3
                color: Theme.none
                border.color: Theme.info
                border.width: 2
                opacity: 0.15 - 0.15 * Math.cos(root.beat)
            }
            Slot { anchors.fill: parent; widget: root.panels.goal_button }
        }
        Stack {
            spacing: 2
            Layout.fillHeight: false
            Layout.rightMargin: Theme.tight

            Line {
                spacing: Theme.tight

                Stars { widget: ui.level_studio_star2; size: 18; Layout.rightMargin: Theme.tight }
                Repeater {
                    model: ui.DecadePanel.length

                    Icon {
                        required property int index

                        widget: ui.DecadePanel[index]
                        name: root.campaignIcons[index]
                        size: 22
                        color: Theme.colorOf(ui.Decade1Image, Theme.gold)
                    }
                }
                Caption { widget: ui.Centuary; size: Theme.small; bold: true; single: true }
                Caption { widget: ui.wytwornia_sprzedanych; bold: true; wrapMode: Text.NoWrap; Layout.fillWidth: false }
                Caption { text: "copies sold"; quiet: true; wrapMode: Text.NoWrap; Layout.fillWidth: false }
            }
            Line {
                spacing: Theme.tight

                // Placed by hand and of a fixed size: a positioner or a layout around bars whose height beats would
                // ask for a second frame after every step. Each bar beats by a scale from its foot, which moves the
                // one that is drawn rather than drawing another of a new height.
                Item {
                    visible: root.panels.DolAnim.shown
                    implicitWidth: 4 * 4 + 3 * 2
                    implicitHeight: 18
                    Layout.preferredHeight: 18

                    Repeater {
                        model: 4

                        Rectangle {
                            required property int index

                            x: index * 6
                            width: 4
                            height: 18
                            radius: 1
                            color: Theme.highlight
                            transform: Scale {
                                origin.y: 18
                                yScale: (11 + 7 * Math.sin(root.beat * (2 + index % 3) + 2 * index)) / 18
                            }
                        }
                    }
                }
                Slot { widget: root.panels.ticker; Layout.fillWidth: true; Layout.preferredHeight: 30 }
            }
        }
        Slot { widget: root.panels.next_round; Layout.preferredWidth: 230; Layout.preferredHeight: Theme.touch }
    }
}
