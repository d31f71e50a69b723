import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Line {
        anchors.fill: parent
        spacing: Theme.tight

        Caption { text: "SALES BY GENRE"; quiet: true; bold: true; leftPadding: Theme.tight }
        Repeater {
            model: 6

            IconButton {
                required property int index

                implicitWidth: 84
                handler: ui.PANEL_ON
                argument: index + 1

                Picture { anchors.centerIn: parent; source: "MusicGenre/" + parent.argument; size: 48 }
            }
        }
        ActionButton { text: "STREAMING"; icon: "graphic_eq"; iconColor: Theme.money; handler: ui.open_streaming }
    }

    Deferred {
        widget: ui.pop_artist

        Dialog {
            widget: ui.pop_artist
            preferredWidth: 960
            preferredHeight: 130 + 128 * Math.max(2, Math.min(4, ui.list.maximum))
            title: ui.genre.text + " ALBUMS ON SALE"
            icon: "storefront"
            closeHandler: ui.PANEL_OFF

            RowList {
                widget: ui.list
                emptyIcon: "album"
                emptyText: "You have no album of this genre on sale."

                ListRow {
                    handler: null
                    sunken: true
                    padding: Theme.tight

                    AlbumCover { cover: cell.cover; size: 104 }
                    Stack {
                        spacing: Theme.tight

                        Heading { widget: cell.heading; size: Theme.lead }
                        Stars { widget: cell.star; size: 24 }
                    }
                    Badge { widget: cell.studio_marker; icon: "mic"; tone: Theme.violet; size: 44 }
                    Stat { widget: cell.sales; caption: "LAST ROUND"; tone: Theme.money; Layout.fillWidth: false; Layout.preferredWidth: 140 }
                }
            }
        }
    }
}
