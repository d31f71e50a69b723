import QtQuick
import Tunecrest.Kit

Ticker {
    widget: ui.PrzewijanyText
}
