import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

RowList {
    widget: ui.list
    emptyIcon: "history_edu"
    emptyText: "No one has signed with your label yet. Look among the performers and producers."

    ArtistRow {}
}
