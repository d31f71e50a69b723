import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.ScoreMessage

        Dialog {
            widget: ui.ScoreMessage
            title: "HIGH SCORE"
            icon: "cloud_upload"
            preferredWidth: 680

            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide

                Line {
                    spacing: 2 * Theme.gap

                    Picture { widget: ui.ScoreLogo; size: 170 }
                    Figure { widget: ui.ScoreText; single: false; fit: true; Layout.preferredHeight: 170 }
                }
            }

            actions: ActionButton { text: "OK"; primary: true; closes: true; handler: ui.ScoreMessageOff }
        }
    }
}
