import QtQuick
import Tunecrest.Kit

Item {
    Banner {
        widget: ui.PanelCash
        icon: "account_balance_wallet"
        tone: Theme.money
        topMargin: 6

        Figure { widget: ui.cash; tone: Theme.money }
    }
}
