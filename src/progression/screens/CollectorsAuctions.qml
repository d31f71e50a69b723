import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Dialog {
    // The game gives the active tab an opaque colour.
    component PageTab: Tab {
        property Widget mark

        selected: mark.color.a > 0.5
        selectedColor: Theme.selection
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    component Amount: Card {
        id: amount

        property Widget figure
        property alias icon: badge.icon
        property color tone

        sunken: true
        Layout.preferredWidth: 1

        Line {
            Badge { id: badge; tone: amount.tone }
            Heading { widget: amount.figure; tone: amount.tone }
        }
    }
    component StarOffer: Card {
        id: offer

        property alias picture: picture.source
        property alias name: name.text
        property alias price: button.text
        property alias buy: button.handler

        sunken: true
        glow: Theme.hero
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Picture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }
        Heading { id: name; centered: true }
        Stars { source: "star/10"; Layout.alignment: Qt.AlignHCenter }
        ActionButton { id: button; primary: true; Layout.fillWidth: true }
    }

    title: "AUCTIONS"
    icon: "gavel"
    tone: Theme.gold
    closeHandler: ui.ExitAuctionsPanel
    closeWidget: ui.ExitButton
    preferredWidth: 1100
    preferredHeight: 660

    Line {
        spacing: Theme.tight

        PageTab {
            text: "COLLECTOR'S ITEM"; icon: "diamond"
            widget: ui.B1; mark: ui.Button1; handler: ui.SetPierwszeFromDrugie
        }
        PageTab { text: "YOUR OWN STAR"; icon: "star"; widget: ui.B2; mark: ui.Button2; handler: ui.SetDrugie }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Pane {
            anchors.fill: parent
            widget: ui.Pierwsze

            Line {
                anchors.fill: parent
                spacing: Theme.wide

                Card {
                    sunken: true
                    glow: ui.Blocker.shown ? Theme.hero : Theme.faded(Theme.gold, 0.25)
                    decoration: Particles { anchors.fill: parent; sparks: true; tone: Theme.gold; count: 14 }
                    Layout.fillWidth: false
                    Layout.fillHeight: true
                    Layout.preferredWidth: 340

                    Badge {
                        icon: ui.Blocker.shown ? "lock" : "diamond"
                        tone: ui.Blocker.shown ? Theme.quiet : Theme.gold
                        size: 240
                        Layout.alignment: Qt.AlignCenter
                    }
                }
                Stack {
                    visible: ui.Blocker.shown

                    Figure { widget: ui.Blocker }
                    Caption {
                        text: "The greatest labels bid for the treasures of music history. Each one adds to your score."
                        tone: Theme.quiet
                    }
                }
                Stack {
                    visible: !ui.Blocker.shown
                    spacing: Theme.tight

                    Figure { widget: ui.NameText }
                    Heading { widget: ui.ArtistText; size: Theme.lead; tone: Theme.highlight }
                    Caption { widget: ui.DescText; size: Theme.lead; fit: true; Layout.fillHeight: true }
                    Line {
                        Amount { figure: ui.PriceText; icon: "payments"; tone: Theme.money }
                        Amount { figure: ui.ScoreText; icon: "emoji_events"; tone: Theme.gold }
                    }
                    Line {
                        spacing: Theme.wide
                        Layout.topMargin: Theme.tight

                        Stack {
                            spacing: Theme.tight

                            Caption { widget: ui.ToendText; bold: true }
                            Bar { widget: ui.ToEndSlider; tone: Theme.orange }
                        }
                        ActionButton { text: "BUY"; icon: "gavel"; primary: true; handler: ui.BuyAuction }
                    }
                }
            }
        }
        Line {
            anchors.fill: parent
            widget: ui.Drugie

            StarOffer { picture: "technology/artysta"; name: "PERFORMER"; price: "CREATE ($1B)"; buy: ui.CreateArtist }
            StarOffer {
                picture: "technology/music-studio-clipart"
                name: "PRODUCER"
                price: "CREATE ($500M)"
                buy: ui.CreateProducer
            }
        }
        OwnStarForm { anchors.fill: parent }
    }
}
