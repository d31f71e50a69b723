import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Line {
    Card {
        sunken: true
        glow: Theme.hero
        padding: 20
        Layout.fillWidth: false
        Layout.fillHeight: true
        Layout.preferredWidth: 420

        Line {
            Picture { widget: ui.company_logo; size: 88 }
            Heading { widget: ui.company_text; single: false; fit: true; Layout.preferredHeight: 88 }
        }
        Repeater {
            model: ui.departments.length

            Line {
                id: row

                required property int index
                readonly property var department: ui.departments[index]

                Layout.fillHeight: true

                Picture { widget: row.department.icon; size: 48 }
                Rated { captionWidget: row.department.label; stars: row.department.level; size: 24 }
            }
        }
    }
    GridLayout {
        columns: 2
        rowSpacing: 12
        columnSpacing: 12

        Repeater {
            model: ui.directors.length

            Rectangle {
                id: seat

                required property int index
                readonly property var director: ui.directors[index]

                radius: Theme.radius
                color: Theme.well
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    active: !seat.director.self.shown
                    anchors.centerIn: parent
                    width: parent.width
                    sourceComponent: EmptyNote { icon: "event_seat"; text: "Wolne miejsce w zarządzie" }
                }
                Card {
                    anchors.fill: parent
                    widget: seat.director.self
                    sunken: true
                    padding: 20

                    Line {
                        Picture { widget: seat.director.spec_sprite; size: 64 }
                        Value { caption: seat.director.header.text; value: seat.director.name }
                    }
                    Stars { widget: seat.director.skill }
                    Fact { widget: seat.director.spec; size: Theme.lead }
                    Value { caption: "Pensja"; value: seat.director.salary; tone: Theme.money }
                }
            }
        }
    }
}
