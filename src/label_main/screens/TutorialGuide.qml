import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    id: root

    // The landmark of each arrow.
    readonly property var landmarks: [
        "label tab", "studio tab", "artists tab", "sales tab", "next round", "exit", "manage character", "level tasks",
        "worldwide", "fader"
    ]

    Deferred {
        widget: ui.TutorialPanel

        Overlay {
            id: guide

            widget: ui.TutorialPanel
            level: Theme.levelTutorial
            dims: ui.ShowText.shown

            Pointer { id: pointer; anchors.fill: parent; landmark: root.landmarks[ui.Strzalka.findIndex(arrow => arrow.shown)] ?? "" }
            Particles { anchors.fill: parent; visible: ui.ShowText.shown }

            Card {
                id: card

                // What the card must leave clear: the ringed control with its arrow, and what the text talks about. The
                // first of them comes first where the card cannot clear both.
                readonly property var avoided: {
                    const areas = []
                    if (pointer.visible) areas.push(pointer.reach)
                    if (Theme.subject) areas.push(Theme.placeOf(Theme.subject))
                    return areas
                }
                // What it leaves clear as well where there is room, such as the hints by the bars, unless a dialog or a
                // drawer under the card hides them already.
                readonly property bool screenCovered: {
                    const surfaces = Theme.overlayLayer ? Theme.overlayLayer.children : []
                    for (let index = 0; index < surfaces.length; ++index) {
                        const other = surfaces[index]
                        if (other !== guide.surface && other.visible && other.coversScreen && other.z < guide.surface.z)
                            return true
                    }
                    return false
                }
                readonly property var spared: screenCovered ? [] : Theme.inSight.map(item => Theme.placeOf(item))
                // Beside an open side drawer, in the room that it leaves.
                readonly property real roomStart: Theme.wide + Theme.drawerEdge
                readonly property real roomEnd: parent.width - Theme.wide
                // Low, or high, clear of the top and bottom bars; then against the bottom or the top edge; then between
                // what lies at the top and at the bottom.
                readonly property var places: [
                    parent.height - height - 104, 104, parent.height - height - Theme.wide, Theme.wide,
                    (parent.height - height) / 2
                ]

                function clears(top: real, area): bool {
                    return !area || x >= area.x + area.width || x + width <= area.x
                        || top >= area.y + area.height + Theme.tight || top + height + Theme.tight <= area.y
                }
                // The place moved off what it spares, away from the edge that it keeps to: a bubble hangs from a bar.
                function spare(top: real, low: bool): real {
                    for (const area of spared) {
                        if (!clears(top, area)) top = low ? area.y - height - Theme.tight : area.y + area.height + Theme.tight
                    }
                    return top
                }
                function clearsAll(top: real, areas): bool {
                    return areas.every(area => clears(top, area))
                }
                function placed(): real {
                    if (ui.ShowText.shown) return places[4]
                    const first = avoided.length > 0 ? avoided[0] : null
                    // The half of the screen away from what it explains comes first.
                    const order = first && first.y + first.height / 2 >= parent.height / 2 ? [1, 0, 2, 3, 4] : [0, 1, 2, 3, 4]
                    // Clear of all if it can be, or else clear of what it explains, or else of the first of that.
                    for (const index of order) {
                        const top = spare(places[index], index % 2 === 0)
                        if (clearsAll(top, avoided) && clearsAll(top, spared)) return top
                    }
                    for (const index of order) {
                        if (clearsAll(places[index], avoided)) return places[index]
                    }
                    for (const index of order) {
                        if (clears(places[index], first)) return places[index]
                    }
                    return places[order[0]]
                }

                width: Math.min(880, roomEnd - roomStart)
                x: roomStart + (roomEnd - roomStart - width) / 2
                y: placed()
                height: implicitHeight
                padding: Theme.wide
                verticalPadding: 20
                glow: Theme.hero
                border.color: Theme.gold
                border.width: 2

                Line {
                    spacing: Theme.wide

                    Picture { source: ui.ShowText.shown ? "app/label" : "Avatar/Employers/3"; size: ui.ShowText.shown ? 170 : 96 }
                    Figure { widget: ui.ShowText; single: false }
                    TypedText { widget: ui.name; visible: !ui.ShowText.shown }
                    ActionButton { text: "NEXT"; primary: true; handler: ui.Next; implicitWidth: 140; Layout.alignment: Qt.AlignBottom }
                }
            }
        }
    }
}
