pragma Singleton
import QtQuick
import Tunecrest.Bridge

// Every colour, type size and spacing of both games.
QtObject {
    // Set by GameCanvas.
    property bool company: false
    property bool animated: true
    // Whether the game's time has begun to run, which it does once the first screen has shown.
    property bool running: false
    // Seconds of wall time that the decorations which run all along follow, so that they all move in one frame. The
    // slow clock, for slow drifts, steps at half the frame rate. Both stand still where nothing is animated.
    property real clock: 0
    property real slowClock: 0
    property real pixelRatio: 1
    property Item overlayLayer
    property Item overlayShelf

    // What overlays, pointers and landmarks tell each other.
    property int overlaysShown: 0
    property string wantedLandmark
    property Item landmark: null
    // What the tutorial's current text talks about, and where an open side drawer and its bar end.
    property var subjects: []
    readonly property Item subject: subjects.length > 0 ? subjects[subjects.length - 1] : null
    // What the tutorial's card also leaves in sight, whatever its text.
    property var inSight: []
    property real drawerEdge: 0
    // The banners that show, in the order in which they came, and the items that they keep off.
    property var banners: []
    property var keptClear: []
    // The label's cash on its main screen, under which the cash pop-up shows.
    property Item cashFigure: null

    readonly property color backdropTop: company ? "#0E1B26" : "#1B1230"
    readonly property color backdrop: company ? "#0B141C" : "#0C0A14"
    readonly property color bar: company ? "#081017" : "#0B0912"
    readonly property color card: company ? "#14222E" : "#1E1A2E"
    readonly property color well: company ? "#0E1A24" : "#151221"
    readonly property color raised: company ? "#24394A" : "#2D2645"
    readonly property color border: company ? "#24394A" : "#332C4B"
    readonly property color selection: company ? "#17505F" : "#40336B"
    readonly property color hero: company ? "#0E4A5C" : "#4A1D7F"
    readonly property color scrim: company ? "#CC04090D" : "#CC06040B"
    readonly property color accent: company ? "#0B7A8C" : "#E0244D"
    readonly property color highlight: company ? "#25C9DE" : "#FF6B8B"

    readonly property color text: "#F4F2F8"
    readonly property color quiet: company ? "#9DB2C3" : "#A9A4BC"
    readonly property color ink: "#15111F"
    readonly property color paper: "#F4F2F8"
    readonly property color black: "#000000"
    readonly property color money: "#5BE3A1"
    readonly property color gold: "#FFC53D"
    readonly property color info: "#6FA0FF"
    readonly property color danger: "#FF7A90"
    readonly property color violet: "#B48CFF"
    readonly property color orange: "#FF9F5A"
    readonly property color ice: "#7ADFFF"
    readonly property color silver: "#D5DBE6"
    readonly property color none: "transparent"
    readonly property var festive: [gold, money, info, "#FF6B8B", violet]

    readonly property string headingFont: FontBook.heading
    readonly property string textFont: FontBook.text
    readonly property string iconFont: FontBook.icons
    readonly property int small: 18
    readonly property int body: 20
    readonly property int lead: 24
    readonly property int title: 30
    readonly property int large: 40
    readonly property int huge: 64
    readonly property int giant: 96

    readonly property int tight: 8
    readonly property int gap: 16
    readonly property int wide: 24
    readonly property int radius: 16
    readonly property int controlRadius: 12
    readonly property int touch: 64

    // Overlays stack by level, and within a level in the order in which they were shown.
    readonly property int levelDialog: 0
    readonly property int levelProgress: 1
    readonly property int levelCeremony: 2
    readonly property int levelInbox: 3
    readonly property int levelBidding: 4
    readonly property int levelTutorial: 5
    readonly property int levelBanner: 6
    readonly property int levelMessage: 7

    // An item's rectangle in the window's units, summed by hand so that a binding follows every move.
    function placeOf(item: Item): rect {
        let x = 0
        let y = 0
        for (let step = item; step; step = step.parent) {
            x += step.x
            y += step.y
        }
        return item ? Qt.rect(x, y, item.width, item.height) : Qt.rect(0, 0, 0, 0)
    }

    // Where the banners go once what they keep off has taken its place.
    function restackBanners() {
        if (banners.length > 0)
            Qt.callLater(banners[0].restack)
    }

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }

    function mix(base: color, other: color, share: real): color {
        return Qt.tint(faded(base, 1), faded(other, share))
    }

    function luminance(base: color): real {
        return 0.2126 * base.r ** 2.2 + 0.7152 * base.g ** 2.2 + 0.0722 * base.b ** 2.2
    }

    // The games name pure colours; these are their counterparts in the palette.
    function toned(base: color): color {
        const palette = { "#ff0000": accent, "#00ff00": money, "#ffff00": gold, "#0000ff": "#1F57C9" }
        return palette[faded(base, 1).toString()] ?? faded(base, 1)
    }

    // The same hue, light enough to be read on a card.
    function legible(base: color): color {
        let lighter = toned(base)
        while (luminance(lighter) < 0.28)
            lighter = mix(lighter, text, 0.15)
        return lighter
    }

    // Lighter still, for a figure that sits inside a ring of a like colour.
    function standout(base: color): color {
        let lighter = legible(base)
        while (luminance(lighter) < 0.5)
            lighter = mix(lighter, text, 0.15)
        return lighter
    }

    function textOn(base: color): color {
        return luminance(base) > 0.2 ? ink : text
    }

    // The colour that the game gave a widget, made legible; `own` while it gave none.
    function colorOf(widget, own: color): color {
        return widget && widget.hasColor ? legible(widget.color) : own
    }
}
