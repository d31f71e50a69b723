import QtQuick
import Tunecrest.Kit

Page {
    title: "WYDANE GRY"

    SalesList { list: ui.list; sortHandler: ui.game_sort }
}
