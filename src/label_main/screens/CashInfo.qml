import QtQuick
import Tunecrest.Kit

Item {
    Banner {
        widget: ui.PanelCash
        icon: "account_balance_wallet"
        tone: Theme.money
        // Under the cash of the top bar, clear of its tabs.
        under: Theme.cashFigure
        topMargin: Theme.cashFigure ? Theme.placeOf(Theme.cashFigure).y + Theme.cashFigure.height + Theme.tight : 6

        Figure { widget: ui.cash; tone: Theme.money }
    }
}
