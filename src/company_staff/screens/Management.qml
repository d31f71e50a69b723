import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Dialog {
        full: true

        Line {
            spacing: Theme.tight
            Layout.topMargin: -Theme.tight

            Repeater {
                model: [["FINANSE", "account_balance_wallet"], ["SPRZEDAŻ", "trending_up"], ["KADRY", "badge"], ["BANK", "account_balance"], ["ZARZĄD", "business_center"]]

                Tab {
                    required property int index
                    required property var modelData

                    text: modelData[0]
                    icon: modelData[1]
                    widget: ui.tabs[index]
                    handler: ui.pokaz
                    argument: index
                }
            }
            Spacer {}
            ActionButton { text: "SIEDZIBA"; icon: "location_city"; handler: ui.siedziba_select }
            IconButton { icon: "close"; closes: true; handler: ui.close; Layout.rightMargin: -Theme.tight }
        }
        Repeater {
            model: ui.views.length

            Slot { required property int index; widget: ui.views[index]; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
    Deferred { widget: ui.comunnicat_yes_no.self; Question { box: ui.comunnicat_yes_no } }
}
