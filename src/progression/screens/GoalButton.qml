import QtQuick
import Tunecrest.Kit

Item {
    IconButton { anchors.fill: parent; icon: "flag"; widget: ui.ZadanieButton; handler: ui.ButtonClick }
}
