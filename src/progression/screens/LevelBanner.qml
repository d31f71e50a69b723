import QtQuick
import Tunecrest.Kit

Banner {
    icon: "rocket_launch"
    topMargin: Theme.gap

    Line {
        Figure { widget: ui.title; tone: Theme.gold }
        Stars { widget: ui.stars; size: 30 }
    }
}
