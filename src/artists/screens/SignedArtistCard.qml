import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Stack {
    ArtistSheet { profile: ui.profile }
    Line {
        Card {
            sunken: true
            verticalPadding: Theme.tight
            Layout.preferredWidth: 2

            Stat { widget: ui.sold; caption: "COPIES SOLD"; icon: "album"; tone: Theme.money }
        }
        Card {
            sunken: true
            verticalPadding: Theme.tight
            Layout.preferredWidth: 3

            Stat { widget: ui.albums_left; caption: "ALBUMS LEFT"; icon: "history_edu"; tone: Theme.gold }
        }
    }
}
