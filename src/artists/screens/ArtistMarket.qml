import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: [Theme.gold, Theme.ice, Theme.highlight, Theme.money, Theme.orange, Theme.violet]

            Card {
                id: tile

                required property int index
                required property color modelData

                handler: ui.PANEL_ON
                argument: index + 1
                glow: Theme.faded(modelData, 0.16)
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1

                Spacer {}
                Picture { source: "MusicGenre/" + (tile.index + 1); size: 128; Layout.alignment: Qt.AlignHCenter }
                GenreHeading { genre: tile.index + 1; centered: true; Layout.topMargin: Theme.tight }
                Spacer {}
            }
        }
    }

    Dialog {
        widget: ui.pop_artist
        titleWidget: ui.title
        icon: "groups"
        closeHandler: ui.PANEL_OFF
        preferredWidth: 960
        preferredHeight: 800
        actions: ActionButton {
            text: "NEGOTIATE"; icon: "history_edu"; primary: true; widget: ui.accept; handler: ui.PANEL_OFF_ACCEPT
        }

        RowList {
            widget: ui.instiateA
            emptyIcon: "person_search"
            emptyText: "Nobody in this genre is free to join a label of your level."

            ArtistRow { sunken: true }
        }
    }

    NoticeBox { notice: ui.InfoPanel }
}
