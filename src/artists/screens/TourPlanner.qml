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

        // The planner opens on its first page; the others are built when the player reaches them.
        TourAlbumPage { anchors.fill: parent }
        Deferred { widget: ui.budget_step.self; fills: true; anchors.fill: parent; TourBudgetPage {} }
        Deferred { widget: ui.region_step.self; fills: true; anchors.fill: parent; TourRegionPage {} }
        Deferred { widget: ui.concert_step.self; fills: true; anchors.fill: parent; TourConcertPage {} }
    }

    Line {
        spacing: Theme.wide

        StepButton { widget: ui.back; picture: ui.back_picture; handler: ui.back_step }
        Bar { widget: ui.progress; fraction: widget.value / widget.maximum }
        StepButton { widget: ui.forward; picture: ui.forward_picture; handler: ui.next_step; primary: true }
    }
}
