import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Banner {
    icon: ui.icon.text

    Heading { widget: ui.title; tone: Theme.gold }
    Caption { widget: ui.detail; single: true }
}
