import QtQuick
import Tunecrest.Kit

Item {
    Overlay {
        widget: ui.ParticleCash
        level: Theme.levelBanner
        modal: false

        Particles { anchors.fill: parent; widget: ui.ParticleCash; sparks: true; tone: Theme.money; count: 50 }
    }
    Banner {
        widget: ui.CashPlus
        icon: "payments"
        tone: Theme.money
        topMargin: Theme.gap

        Figure { widget: ui.CashPlusText; tone: Theme.money }
    }
    Banner {
        widget: ui.StreamingPaymentMessage
        icon: "graphic_eq"
        tone: Theme.money
        topMargin: 112

        Heading { text: "STREAMING PAYMENT" }
    }
}
