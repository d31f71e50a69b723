import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Step: Line {
        spacing: Theme.wide
        Layout.fillHeight: true
        Layout.maximumHeight: Infinity
    }

    // A step whose one value is changed with arrows.
    component Choice: Card {
        default property alias value: row.data

        sunken: true
        glow: Theme.hero
        padding: Theme.wide
        Layout.fillHeight: true
        content: Stepper {
            backHandler: ui.click_internal_back
            nextHandler: ui.click_internal_next
            spacing: 2 * Theme.wide

            Line { id: row; spacing: 2 * Theme.wide }
        }
    }

    Dialog {
        widget: ui.popup
        title: ui.header.text || "NOWA GRA - WYBIERZ MARKĘ"
        icon: "construction"
        closeHandler: ui.close_popup
        preferredWidth: 1180
        preferredHeight: 680

        Step {
            widget: ui.steps[0]

            RowList { widget: ui.brands; Layout.preferredWidth: 520; PickerRow {} }
            Card {
                sunken: true
                glow: Theme.hero
                Layout.fillHeight: true
                Layout.preferredWidth: 580

                Spacer {}
                Figure { widget: ui.brand_name; centered: true }
                Caption { text: "Gry wydane pod tą marką"; quiet: true; centered: true; Layout.bottomMargin: Theme.gap }
                CoverShelf { shelf: ui.preview; size: 220 }
                Spacer {}
            }
        }

        Step {
            widget: ui.steps[1]
            spacing: 2 * Theme.wide

            Cover { widget: ui.title_cover; size: 400; implicitWidth: 304; Layout.leftMargin: 2 * Theme.wide }
            Stack {
                Layout.fillHeight: false
                Layout.rightMargin: 2 * Theme.wide

                Heading { text: "Jak nazwiemy tę grę?" }
                Field { widget: ui.title; placeholder: "Tytuł gry" }
                ActionButton { text: "LOSUJ TYTUŁ"; icon: "casino"; handler: ui.titles_load_refresh }
            }
        }

        Choice {
            widget: ui.steps[2]

            Picture { widget: ui.genre_image; size: 260 }
            Stack {
                Figure { widget: ui.genre_name }
                Rated { caption: "DOŚWIADCZENIE FIRMY"; stars: ui.genre_stars; size: 36 }
            }
        }

        GridLayout {
            visible: ui.steps[3].shown
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: 6

                Card {
                    id: platform

                    required property int index
                    readonly property bool locked: ui.locks[index].shown

                    widget: ui.platforms[index]
                    handler: ui.platform_click
                    argument: index + 1
                    sunken: true
                    padding: Theme.wide
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1

                    Line {
                        Picture { source: "platforms/" + platform.widget.text.replace(" ", ""); size: 104; opacity: platform.locked ? 0.35 : 1 }
                        Heading { text: platform.widget.text; tone: platform.locked ? Theme.quiet : Theme.text }
                        Icon {
                            name: platform.locked ? "lock" : platform.selected ? "check_circle" : "radio_button_unchecked"
                            color: platform.selected ? Theme.money : Theme.quiet
                        }
                    }
                }
            }
        }

        Choice {
            widget: ui.steps[4]

            Picture { widget: ui.team_logo; size: 260 }
            Stack {
                Figure { widget: ui.team_name }
                Rated { caption: "UMIEJĘTNOŚCI"; stars: ui.team_stars; size: 36 }
            }
        }

        Choice {
            widget: ui.steps[5]

            Picture { widget: ui.pegi; size: 260 }
            Stack {
                Figure { text: "Od ilu lat?" }
                Caption { text: "Ten znak trafi na pudełko gry."; tone: Theme.quiet }
            }
        }

        Choice {
            widget: ui.steps[6]

            Badge { icon: "schedule"; size: 260 }
            Stack {
                Figure { widget: ui.time; size: Theme.huge }
                Line {
                    Picture { widget: ui.team_logo; size: 56 }
                    Heading { widget: ui.team_name; size: Theme.lead }
                }
                Caption { widget: ui.estimate; tone: Theme.quiet }
            }
        }

        Step {
            widget: ui.steps[7]

            RowList {
                widget: ui.agencies
                Layout.preferredWidth: 600

                PickerRow {
                    Caption { widget: cell.price; single: true; horizontalAlignment: Text.AlignRight; Layout.fillWidth: false; Layout.preferredWidth: 120 }
                }
            }
            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide
                Layout.fillHeight: true
                Layout.preferredWidth: 500

                Fact { widget: ui.agency_name }
                Stars { widget: ui.agency_stars; size: 30 }
                Fact { widget: ui.agency_cost; Layout.topMargin: Theme.tight }
                Spacer {}
                Fact { widget: ui.spend_text; size: Theme.large; tone: Theme.money }
                Slider { widget: ui.spend; step: 1000 }
            }
        }

        Step {
            widget: ui.steps[8]

            PagedBox { paged: ui.cover; size: 380 }
            Stack {
                spacing: Theme.tight

                Heading { widget: ui.summary_title; Layout.leftMargin: Theme.tight }
                FactSheet { lines: ui.summary }
            }
        }

        Line {
            ActionButton { text: "WSTECZ"; icon: "chevron_left"; widget: ui.back; handler: ui.click_button_back }
            Bar { widget: ui.progress }
            ActionButton { text: "DALEJ"; icon: "chevron_right"; primary: true; widget: ui.next; handler: ui.click_button_next }
            ActionButton { text: "STWÓRZ GRĘ"; icon: "check"; primary: true; widget: ui.accept_button; handler: ui.create_game }
        }
    }

    Deferred { widget: ui.error.self; Question { box: ui.error } }
}
