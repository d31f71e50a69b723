import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var posts: [
        ["PROGRAMISTA", "programmer"], ["GRAFIK", "designer"], ["DŹWIĘKOWIEC", "muzyk"],
        ["SPECJALISTA", "employer"], ["SPECJALISTA", "employer"], ["SPECJALISTA", "employer"]
    ]

    Dialog {
        widget: ui.editor
        title: "ZESPÓŁ"
        icon: "groups"
        closeHandler: ui.hide_popup_add_team
        preferredWidth: 1220

        Line {
            spacing: Theme.wide

            Card {
                sunken: true
                glow: Theme.hero
                Layout.fillWidth: false
                Layout.fillHeight: true
                Layout.preferredWidth: 360

                Stepper {
                    backHandler: ui.logo.change_image_back
                    nextHandler: ui.logo.change_image_next
                    spacing: Theme.tight
                    Layout.fillHeight: true

                    Picture { widget: ui.logo.logo; size: 170; Layout.alignment: Qt.AlignHCenter }
                }
                Field { widget: ui.team_name; placeholder: "Nazwa zespołu"; implicitWidth: 200 }
            }
            Stack {
                spacing: Theme.tight

                Repeater {
                    model: ui.seats.length

                    Card {
                        id: place

                        required property int index
                        readonly property var seat: ui.seats[index]

                        widget: seat.self
                        sunken: true
                        padding: 12
                        verticalPadding: 4
                        Layout.fillHeight: true
                        Layout.minimumHeight: ui.seats[4].self.shown ? 72 : 96

                        Line {
                            spacing: 12

                            Picture { source: "message/" + root.posts[place.index][1]; size: 52 }
                            Value { caption: root.posts[place.index][0]; value: place.seat.name; Layout.preferredWidth: 240 }
                            Stack {
                                spacing: 2
                                Layout.fillHeight: false
                                Layout.preferredWidth: 220

                                Stars { visible: source !== ""; widget: place.seat.stars; size: 19 }
                                Caption { widget: place.seat.salary; quiet: true; single: true }
                                Caption { visible: text !== ""; widget: place.seat.skill; quiet: true; single: true; tone: Theme.money }
                            }
                            ActionButton { text: "WYBIERZ"; handler: ui.show_popup_employers; argument: place.index }
                            // An empty seat has nobody to remove; the button keeps its place so that the rows line up.
                            IconButton {
                                icon: "person_remove"
                                widget: place.seat.remove
                                handler: ui.delete_employer
                                argument: place.index
                                opacity: available ? 1 : 0
                            }
                        }
                    }
                }
            }
        }

        actions: ActionButton { text: "ZAPISZ ZESPÓŁ"; icon: "check"; primary: true; handler: ui.accept_popup_add_team }
    }

    Dialog {
        widget: ui.picker
        title: "WOLNI PRACOWNICY"
        icon: "badge"
        closeHandler: ui.hide_popup_employers
        preferredWidth: 1200
        preferredHeight: 540

        Line {
            Layout.fillHeight: true

            StaffList { widget: ui.list }
            PersonCard { person: ui.select_person; Layout.fillWidth: false; Layout.fillHeight: true; Layout.preferredWidth: 460 }
        }

        actions: ActionButton { text: "DODAJ DO ZESPOŁU"; icon: "check"; primary: true; handler: ui.accept_change_person }
    }
    Deferred { widget: ui.no_employers_popup.self; Question { box: ui.no_employers_popup } }
}
