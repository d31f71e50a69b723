import QtQuick
import Tunecrest.Kit

Item {
    MessageBox { widget: ui.Panel; textWidget: ui.text_show; handler: ui.Close; symbol: "folder_off" }
}
