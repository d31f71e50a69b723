import QtQuick
import Tunecrest.Kit

Item {
    Dialog {
        title: "SIGNED ARTIST"
        icon: "verified"
        closeHandler: ui.Exit
        preferredWidth: 920
        actions: [
            ActionButton { text: "RELEASE"; icon: "person_remove"; handler: ui.zwolnij },
            ActionButton { text: "NEW CONTRACT"; icon: "history_edu"; primary: true; handler: ui.new_contract }
        ]

        SignedArtistCard {}
    }

    NoticeBox { notice: ui.PanelInfo }
}
