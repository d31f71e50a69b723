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
        Caption { text: "STREAMING PAYMENT"; bold: true; single: true; opacity: ui.StreamingPaymentMessage.shown ? 1 : 0 }
    }
}
