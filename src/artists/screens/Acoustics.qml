import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Deferred {
    widget: ui.pop_studio

    Dialog {
        widget: ui.pop_studio
        title: "ACOUSTICS"
        icon: "graphic_eq"
        closeHandler: ui.off
        preferredWidth: 700

        Card {
            sunken: true
            glow: Theme.hero
            padding: Theme.wide
            spacing: Theme.wide

            Badge { icon: "surround_sound"; tone: Theme.ice; size: 128; Layout.alignment: Qt.AlignHCenter }
            Line {
                IconButton { icon: "remove"; handler: ui.minus; repeats: true }
                Spacer {}
                Stars { widget: ui.acustic_star; size: 40 }
                Spacer {}
                IconButton { icon: "add"; handler: ui.plus; repeats: true }
            }
            Figure { widget: ui.price; tone: Theme.money; centered: true }
        }
        Caption { widget: ui.preview_note; quiet: true; centered: true }
    }
}
