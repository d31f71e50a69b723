import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    readonly property var pages: [
        { page: ui.PierwszePanel.self, name: "ARTISTS", icon: "groups", next: ui.DOL_NEXT_CLICK_FIRST },
        { page: ui.DrugiePanel.self, name: "MARKETING", icon: "campaign", back: ui.DOL_BACK_CLICK_SECOND,
          next: ui.DOL_NEXT_CLICK_SECOND },
        { page: ui.TrzeciePanel.self, name: "STUDIO", icon: "mic", back: ui.DOL_BACK_CLICK_3,
          next: ui.DOL_NEXT_CLICK_3 },
        { page: ui.TrzeciePanel2.self, name: "EXTRAS", icon: "auto_awesome", back: ui.DOL_BACK_CLICK_4_before,
          next: ui.DOL_NEXT_CLICK_3_2 },
        { page: ui.CzwartePanel.self, name: "SUMMARY", icon: "album", back: ui.DOL_BACK_CLICK_4,
          next: ui.ZATWIERDZ_PRODUKCJE }
    ]
    readonly property int step: Math.max(0, pages.findIndex(each => each.page.shown))
    readonly property bool lastStep: step === pages.length - 1

    Deferred {
        widget: ui.NowaPlytaPanel

        Dialog {
            widget: ui.NowaPlytaPanel
            title: "NEW ALBUM  ·  " + root.pages[root.step].name
            icon: root.pages[root.step].icon
            closeHandler: ui.PanelOFF
            full: true
            above: Particles { anchors.fill: parent; widget: ui.AllStarParticle; sparks: true; tone: Theme.gold }
            actions: [
                Repeater {
                    model: root.pages.length

                    Badge {
                        required property int index

                        icon: index < root.step ? "check" : root.pages[index].icon
                        tone: index < root.step ? Theme.money : index === root.step ? Theme.highlight : Theme.quiet
                        size: 48
                        border.color: tone
                        border.width: index === root.step ? 2 : 0
                    }
                },
                Spacer {},
                ActionButton {
                    visible: root.step > 0
                    text: "BACK"
                    icon: "chevron_left"
                    handler: root.pages[root.step].back ?? null
                },
                ActionButton {
                    widget: ui.PierwszePanel.Pierwsze_Next_Button
                    text: root.lastStep ? "START PRODUCTION" : "NEXT"
                    icon: root.lastStep ? "fiber_manual_record" : "chevron_right"
                    primary: true
                    handler: root.pages[root.step].next
                }
            ]

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                AlbumCastPage { anchors.fill: parent; page: ui.PierwszePanel; choose: ui.SelectArtist }
                AlbumMarketingPage { anchors.fill: parent; page: ui.DrugiePanel }
                AlbumStudioPage { anchors.fill: parent; page: ui.TrzeciePanel }
                AlbumExtrasPage { anchors.fill: parent; page: ui.TrzeciePanel2 }
                AlbumSummaryPage { anchors.fill: parent; page: ui.CzwartePanel }
            }
        }
    }
    Deferred {
        widget: ui.SelectArtistPanel

        Dialog {
            widget: ui.SelectArtistPanel
            title: "WHO RECORDS THE ALBUM?"
            icon: "person_search"
            closeHandler: ui.SelectArtistOFF
            full: true
            actions: [
                IconButton { icon: "chevron_left"; handler: ui.SelectArtistBack; repeats: true },
                Heading {
                    widget: ui.candidate_number
                    centered: true
                    Layout.fillWidth: false
                    Layout.preferredWidth: 110
                },
                IconButton { icon: "chevron_right"; handler: ui.SelectArtistNext; repeats: true },
                Spacer {},
                ActionButton { text: "CHOOSE"; icon: "check"; primary: true; handler: ui.SelectArtistOFF_Accept }
            ]

            Slot { widget: ui.candidate; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
    Deferred {
        widget: ui.InfoPanel.self

        MessageBox { widget: ui.InfoPanel.self; textWidget: ui.InfoPanel.InfoText; handler: ui.InfoPanel.InfoPanelOFF }
    }
    Banner {
        widget: ui.InfoCash
        icon: "payments"
        tone: Theme.money

        Tappable {
            handler: ui.InfoCashOFF
            implicitWidth: Math.max(cash.implicitWidth, Theme.touch)
            implicitHeight: Theme.touch

            Figure { id: cash; widget: ui.InfoCash_Cash; tone: Theme.money; anchors.centerIn: parent }
        }
    }
}
