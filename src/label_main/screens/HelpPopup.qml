import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Deferred {
    widget: ui.HelpPanel

    Dialog {
        widget: ui.HelpPanel
        title: "HELP"
        icon: "help_outline"
        tone: Theme.info
        preferredWidth: 720
        closeHandler: ui.HELP_OFF

        Caption { widget: ui.HelpText; size: Theme.lead; lineHeight: 1.15; Layout.bottomMargin: Theme.tight }
    }
}
