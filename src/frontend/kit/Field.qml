import QtQuick
import QtQuick.Layouts
import Tunecrest.Bridge

// One line of typed text.
Rectangle {
    id: root

    property Widget widget
    property alias placeholder: placeholder.text

    // A character that the field refused leaves the cursor where the player was typing.
    function follow() {
        if (!widget || input.text === widget.text)
            return
        const at = input.cursorPosition - (input.text.length - widget.text.length)
        input.text = widget.text
        input.cursorPosition = Math.max(0, Math.min(at, input.text.length))
    }

    visible: !widget || widget.shown
    implicitWidth: 360
    implicitHeight: Theme.touch
    radius: Theme.controlRadius
    color: Theme.well
    border.color: input.activeFocus ? Theme.highlight : Theme.border
    border.width: 2
    Layout.fillWidth: true
    onVisibleChanged: input.focus = false
    Component.onCompleted: follow()

    Connections { target: root.widget; function onChanged() { root.follow() } }

    Caption { id: placeholder; anchors.fill: input; leftPadding: Theme.gap; visible: input.text === ""; tone: Theme.quiet; single: true }
    TextInput {
        id: input

        readonly property string controlKind: "field"
        readonly property Widget widget: root.widget
        readonly property bool available: !widget || widget.interactable

        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        clip: true
        readOnly: !available
        color: Theme.text
        selectionColor: Theme.accent
        selectByMouse: true
        font.family: Theme.textFont
        font.pixelSize: Theme.lead
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.widget.enterText(text)
        onAccepted: focus = false
    }
}
