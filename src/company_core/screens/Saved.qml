import QtQuick
import Tunecrest.Kit

MessageBox {
    text: "Gra została zapisana"
    symbol: "check"
    handler: ui.exit
    preferredWidth: 520
}
