import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    title: "BANK"
    icon: "account_balance"
    tone: Theme.money
    closeHandler: ui.BANK_OFF
    preferredWidth: 1160
    // As tall as the screen allows, for the list of loans.
    preferredHeight: 800

    RowLayout {
        spacing: Theme.gap

        Stack {
            Layout.preferredWidth: 1

            Card {
                sunken: true
                glow: Theme.faded(Theme.money, 0.2)
                padding: Theme.wide
                Layout.fillHeight: true

                Line {
                    spacing: Theme.wide

                    Item {
                        implicitWidth: dials.size
                        implicitHeight: dials.size

                        DialRing { id: dials; widget: ui.RadialBank; size: 168 }
                        Badge { anchors.centerIn: parent; icon: "account_balance"; tone: Theme.money; size: 128 }
                    }
                    Stack {
                        spacing: 0

                        Caption { text: "LOAN OFFER"; quiet: true }
                        Heading { widget: ui.offer_sum; size: Theme.giant; tone: Theme.money }
                    }
                }
                Spacer {}
                Caption { widget: ui.LoanAmount; size: Theme.lead; bold: true; single: true }
                Line {
                    spacing: Theme.tight

                    Chip { widget: ui.LoanPay; icon: "payments"; tone: Theme.orange }
                    Chip { widget: ui.LoanTerm; icon: "event"; tone: Theme.info }
                }
            }
            Card {
                sunken: true

                Heading { widget: ui.zdolnosc; size: Theme.lead }
                Bar { widget: ui.credit_used; tone: ui.credit_used.fraction < 1 ? Theme.gold : Theme.danger }
            }
        }
        Stack {
            Layout.preferredWidth: 1

            Card {
                sunken: true
                Layout.fillHeight: true

                Caption { text: "YOUR LOANS"; quiet: true }
                Item {
                    visible: ui.credit_used.fraction > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    // Ends at the foot of a line, so that no loan shows cut through its letters.
                    Scroller {
                        readonly property real line: loans.lineCount > 0 ? loans.contentHeight / loans.lineCount : 1

                        width: parent.width
                        height: Math.max(line, Math.floor(parent.height / line) * line)

                        Caption { id: loans; widget: ui.LoanList }
                    }
                }
                Item {
                    visible: ui.credit_used.fraction === 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    EmptyNote { anchors.centerIn: parent; width: parent.width; icon: "task_alt"; text: ui.LoanList.text }
                }
            }
            Card {
                widget: ui.Deposit
                sunken: true
                glow: Theme.faded(Theme.gold, 0.16)

                Line {
                    Badge { icon: "savings"; tone: Theme.gold; size: 52 }
                    Heading { widget: ui.DepositText; size: Theme.lead; tone: Theme.gold }
                    ActionButton { text: "WITHDRAW"; handler: ui.DepositTake }
                }
            }
        }
    }
    Line {
        Chip { widget: ui.showTextObj3; icon: "info"; tone: Theme.gold }
        Chip { widget: ui.CashPlus; tone: Theme.money }
        Spacer {}
        ActionButton { text: "NEXT OFFER"; icon: "autorenew"; handler: ui.LoanChange }
        ActionButton { text: "TAKE LOAN"; primary: true; handler: ui.LoanTake }
    }
}
