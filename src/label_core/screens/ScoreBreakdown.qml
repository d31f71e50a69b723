import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Counter: Card {
        property alias figure: stat.widget
        property alias caption: stat.caption
        property alias icon: stat.icon
        property alias tone: stat.tone

        sunken: true
        Layout.preferredWidth: 1

        Stat { id: stat }
    }

    Dialog {
        title: "LABEL SCORE"
        icon: "leaderboard"
        closeHandler: ui.ExitStats
        preferredWidth: 1080

        Card {
            sunken: true
            glow: Theme.hero
            padding: Theme.wide

            Line {
                Badge { icon: "emoji_events"; tone: Theme.gold; size: 88 }
                Figure { widget: ui.Score; size: Theme.huge }
                Heading { widget: ui.Rank; tone: Theme.gold; Layout.fillWidth: false }
            }
        }
        Line {
            Counter { figure: ui.Albums; caption: "ALBUMS"; icon: "album"; tone: Theme.gold }
            Counter { figure: ui.Videos; caption: "VIDEOS"; icon: "movie"; tone: Theme.highlight }
            Counter { figure: ui.Tours; caption: "TOURS"; icon: "public"; tone: Theme.info }
            Counter { figure: ui.Streams; caption: "STREAMS"; icon: "headphones"; tone: Theme.money }
        }
        Line {
            Counter { figure: ui.Achiv; caption: "ACHIEVEMENTS"; icon: "military_tech"; tone: Theme.orange }
            Counter { figure: ui.Auctions; caption: "AUCTIONS"; icon: "gavel"; tone: Theme.violet }
            Counter { figure: ui.DynamicGoals; caption: "DYNAMIC GOALS"; icon: "flag"; tone: Theme.ice }
        }

        actions: ActionButton { text: "SEND SCORE"; icon: "cloud_upload"; primary: true; handler: ui.SendScore }
    }
}
