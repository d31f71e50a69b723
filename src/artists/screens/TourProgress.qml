import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    titleWidget: ui.ConcertName
    icon: "flight_takeoff"
    closeHandler: ui.off
    preferredWidth: 1200
    preferredHeight: 680

    Card {
        sunken: true
        glow: ui.background.color

        Line {
            spacing: Theme.wide

            Picture { widget: ui.CompanyLogo; size: 108 }
            Stack {
                spacing: Theme.tight

                Lines { widget: ui.CompanyName; heading: true }
                Stars { widget: ui.CompanyStar; size: 22 }
            }
            Stack {
                spacing: Theme.tight
                Layout.fillWidth: false

                Stars { widget: ui.Rating; size: 32 }
                Caption { text: "TOUR RATING"; quiet: true }
            }
            Stat {
                widget: ui.Income
                caption: "INCOME"
                icon: "attach_money"
                tone: Theme.money
                size: Theme.large
                Layout.fillWidth: false
                Layout.preferredWidth: 220
            }
        }
    }
    ConcertGrid { concerts: ui.Concert }
}
