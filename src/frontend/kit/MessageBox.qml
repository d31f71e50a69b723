import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// One message and the button that dismisses it.
Dialog {
    property alias text: message.text
    property alias textWidget: message.widget
    property alias symbol: badge.icon
    property alias buttonText: button.text
    property alias handler: button.handler

    level: Theme.levelMessage
    preferredWidth: 680

    Line {
        spacing: Theme.wide

        Badge { id: badge; icon: "info"; size: 88; Layout.alignment: Qt.AlignTop }
        Caption { id: message; size: Theme.lead }
    }

    actions: ActionButton { id: button; text: "OK"; primary: true; closes: true }
}
