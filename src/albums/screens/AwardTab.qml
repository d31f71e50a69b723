import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The tab of one album award.
ColoredTab {
    required property int index
    required property var modelData

    text: ["INDEPENDENT", "WORLD", "AMERICAN", "GRAMMY"][index]
    icon: ["album", "public", "star", "emoji_events"][index]
    widget: modelData
    handler: ui.show_award
    argument: index
    Layout.preferredWidth: 1
}
