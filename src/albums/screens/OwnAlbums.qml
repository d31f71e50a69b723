import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

RowList {
    widget: ui.list
    emptyIcon: "library_music"
    emptyText: "No albums yet. Start one under PRODUCTION."

    ListRow {
        padding: Theme.tight
        glow: Theme.faded(Theme.toned(cell.background.color), 0.22)

        AlbumCover { cover: cell.cover; size: 104 }
        Stack {
            spacing: 6

            Heading { widget: cell.heading; size: Theme.lead }
            Stars { widget: cell.star; size: 24 }
        }
        // What an album may have earned, each built the first time that a row shows it.
        Later {
            shown: cell.PromotedIcon.shown

            sourceComponent: Badge { widget: cell.PromotedIcon; icon: "campaign"; tone: Theme.orange; size: 48 }
        }
        Later {
            shown: cell.GoldCd.shown

            sourceComponent: CertificationDisc { widget: cell.GoldCd; color: Theme.gold }
        }
        Later {
            shown: cell.PlatinumCd.shown

            sourceComponent: CertificationDisc { widget: cell.PlatinumCd; color: Theme.silver }
        }
        Later {
            shown: cell.DiamondCd.shown

            sourceComponent: CertificationDisc { widget: cell.DiamondCd; color: Theme.ice }
        }
        // The caption's first line is the total, and the rest is about last month.
        Stack {
            id: sales

            readonly property var lines: cell.sales.text.split("\n")

            spacing: 0
            Layout.fillWidth: false
            Layout.preferredWidth: 170

            Heading { text: sales.lines[0]; horizontalAlignment: Text.AlignRight }
            Caption { text: sales.lines.slice(1).join("\n"); visible: text !== ""; quiet: true; horizontalAlignment: Text.AlignRight }
        }
        Icon { name: "chevron_right"; color: Theme.quiet }
    }
}
