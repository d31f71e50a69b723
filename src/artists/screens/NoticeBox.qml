import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// A screen's own message box.
Dialog {
    id: root

    required property var notice

    widget: notice.self
    level: Theme.levelMessage
    preferredWidth: 680
    actions: ActionButton { text: "OK"; primary: true; closes: true; handler: root.notice.InfoPanelOFF }

    Line {
        spacing: Theme.wide

        Badge { icon: "history_edu"; size: 88 }
        Caption { widget: root.notice.InfoText; size: Theme.lead }
    }
}
