import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Draws a `company::YearPicker`, given as `years`.
Stepper {
    id: root

    required property var years

    backHandler: years.back_year
    nextHandler: years.next_year
    spacing: Theme.tight
    Layout.fillWidth: false
    Layout.preferredWidth: 270

    Figure { widget: root.years.select_year; tone: Theme.highlight; centered: true }
}
