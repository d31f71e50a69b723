import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "HIRE A DIRECTOR"
    icon: "videocam"
    closeHandler: ui.off
    preferredWidth: 940

    Stepper {
        backHandler: ui.back
        nextHandler: ui.next

        Card {
            sunken: true
            glow: Theme.hero
            padding: Theme.wide

            Line {
                spacing: Theme.wide

                Badge { icon: "movie_filter"; size: 200 }
                Stack {
                    spacing: 12

                    Caption { widget: ui.position_text; quiet: true; Layout.bottomMargin: -Theme.tight }
                    Figure { widget: ui.name }
                    Repeater {
                        model: 2

                        Line {
                            id: row

                            required property int index

                            Picture { widget: ui.skill[row.index]; size: 56 }
                            Stars { widget: ui.skill_star[row.index]; size: 32 }
                        }
                    }
                    Figure { widget: ui.cost; tone: Theme.money }
                }
            }
        }
    }

    actions: ActionButton { text: "HIRE"; icon: "check"; primary: true; handler: ui.off_accept }
}
