import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.NewRoundMessage

        Dialog {
            widget: ui.NewRoundMessage
            level: Theme.levelInbox
            title: "INBOX"
            icon: "mail"
            tone: Theme.info
            closeHandler: ui.MessagePanelOFF
            preferredWidth: 900

            Card {
                sunken: true
                glow: Theme.faded(Theme.hero, 0.7)
                padding: Theme.wide
                // Room for most messages, so that the buttons stay in place while paging.
                Layout.minimumHeight: 260

                Line {
                    spacing: Theme.wide

                    Badge { icon: "newspaper"; tone: Theme.gold; size: 128 }
                    Stack {
                        spacing: Theme.tight

                        Caption { widget: ui.tura; quiet: true }
                        Figure { widget: ui.m_header }
                        Caption { widget: ui.m_message; size: Theme.lead }
                    }
                }
            }
            Line {
                Stepper {
                    backHandler: ui.back_message
                    nextHandler: ui.next_message
                    Layout.maximumWidth: 320

                    Heading { widget: ui.message_count; size: Theme.lead; centered: true }
                }
                Spacer {}
                ActionButton { text: "CLOSE"; primary: true; handler: ui.MessagePanelOFF }
            }
        }
    }

    Deferred {
        widget: ui.GenreMessage

        Dialog {
            widget: ui.GenreMessage
            level: Theme.levelInbox
            title: "GENRE IN TREND"
            icon: "trending_up"
            closeHandler: ui.GenreMessageOFF
            preferredWidth: 640
            actions: ActionButton { text: "CLOSE"; primary: true; handler: ui.GenreMessageOFF }

            Card {
                sunken: true
                glow: Theme.hero
                padding: Theme.wide

                Line {
                    spacing: Theme.wide

                    Picture { widget: ui.genreMessage_IMAGE; size: 180 }
                    Stack {
                        spacing: Theme.tight

                        Heading { widget: ui.genre_caption; size: Theme.huge }
                        Caption { text: "The sound that everyone is talking about." }
                    }
                }
            }
        }
    }
}
