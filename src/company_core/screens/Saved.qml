import QtQuick
import Tunecrest.Kit

Dialog {
    title: "Gra została zapisana"
    icon: "check"
    tone: Theme.money
    closeHandler: ui.exit
    preferredWidth: 560
    actions: ActionButton { text: "OK"; primary: true; handler: ui.exit }
}
