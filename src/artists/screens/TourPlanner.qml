import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "NEW TOUR: " + ["ALBUM", "BUDGET", "CONTINENT", "CONCERTS"][ui.progress.value - 1]
    icon: "flight_takeoff"
    closeHandler: ui.off
    preferredWidth: 1200
    preferredHeight: 690

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        TourAlbumPage { anchors.fill: parent }
        TourBudgetPage { anchors.fill: parent }
        TourRegionPage { anchors.fill: parent }
        TourConcertPage { anchors.fill: parent }
    }

    Line {
        spacing: Theme.wide

        StepButton { widget: ui.back; picture: ui.back_picture; handler: ui.back_step }
        Bar { widget: ui.progress; fraction: widget.value / widget.maximum }
        StepButton { widget: ui.forward; picture: ui.forward_picture; handler: ui.next_step; primary: true }
    }
}
