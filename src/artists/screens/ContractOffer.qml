import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.panel

        Dialog {
            widget: ui.panel
            title: "CONTRACT OFFER"
            icon: "history_edu"
            closeHandler: ui.OFF
            preferredWidth: 1240
            actions: ActionButton { text: "SUBMIT OFFER"; icon: "send"; primary: true; handler: ui.OFF_ACCEPT }

            Line {
                Stack {
                    Layout.fillWidth: true

                    ArtistSheet { profile: ui.profile }
                    Line {
                        spacing: Theme.tight

                        Caption { text: "KNOWN FOR"; quiet: true; single: true; Layout.fillWidth: false }
                        Repeater {
                            model: [ui.album1, ui.album2]

                            // An album is known with its year, which stays when a long name is cut.
                            Chip { widget: modelData; icon: "album"; elide: Text.ElideMiddle; Layout.maximumWidth: 300 }
                        }
                    }
                }

                Card {
                    sunken: true
                    Layout.fillWidth: false
                    Layout.fillHeight: true
                    Layout.preferredWidth: 420

                    Line {
                        IconButton { icon: "remove"; handler: ui.minus; repeats: true }
                        Stack {
                            spacing: 0

                            Figure { widget: ui.ilosc_plyt; centered: true }
                            Caption { text: "ALBUMS"; quiet: true; centered: true }
                        }
                        IconButton { icon: "add"; handler: ui.plus; repeats: true }
                    }
                    Spacer {}
                    Line {
                        Stack {
                            Stat { widget: ui.art_want_text; caption: "ASKED FEE" }
                            Stat { widget: ui.procent; caption: "YOUR OFFER"; tone: Theme.money; size: Theme.large }
                        }
                        Dial {
                            widget: ui.happiness
                            text: ui.HappyText.text
                            caption: "HAPPINESS"
                            size: 150
                            tone: ui.happiness.value > 90 ? Theme.money : Theme.orange
                        }
                    }
                    Spacer {}
                    Slider { widget: ui.procent_slider; step: 1000 }
                }
            }
        }
    }

    Deferred { widget: ui.InfoPanel.self; NoticeBox { notice: ui.InfoPanel } }
}
