import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The page of the auctions on which a star that is paid for gets a name and a genre.
Line {
    widget: ui.PanelTrzecie
    spacing: Theme.wide

    Card {
        sunken: true
        glow: Theme.hero
        Layout.fillWidth: false
        Layout.fillHeight: true
        Layout.preferredWidth: 400

        Picture { widget: ui.ArtistLogo; Layout.fillWidth: true; Layout.fillHeight: true }
        Stars { source: "star/10"; Layout.alignment: Qt.AlignHCenter }
    }
    Stack {
        spacing: Theme.tight

        Caption { text: "NAME"; quiet: true }
        Field { widget: ui.ArtistNameInput; placeholder: "Name your star" }
        Caption { text: "GENRE"; quiet: true; Layout.topMargin: Theme.tight }
        Stepper {
            backHandler: ui.BackGenre
            nextHandler: ui.NextGenre

            Picture { widget: ui.Genre; size: 120; Layout.alignment: Qt.AlignHCenter }
            Heading { widget: ui.genre_name; centered: true }
        }
        Spacer {}
        ActionButton {
            text: "CONFIRM"; icon: "check"; primary: true; handler: ui.CreateArtistGoExit
            Layout.alignment: Qt.AlignRight
        }
    }
}
