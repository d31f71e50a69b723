import QtQuick
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.Panel

        MessageBox { widget: ui.Panel; textWidget: ui.text_show; handler: ui.PanelOff }
    }
}
