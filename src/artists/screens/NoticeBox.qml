import QtQuick
import Tunecrest.Kit

// A screen's own message box.
MessageBox {
    required property var notice

    widget: notice.self
    textWidget: notice.InfoText
    handler: notice.InfoPanelOFF
    symbol: "history_edu"
}
