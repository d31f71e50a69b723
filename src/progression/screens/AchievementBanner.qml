import QtQuick
import Tunecrest.Kit

Item {
    Overlay {
        widget: ui.AchivmentUnlock
        level: Theme.levelBanner
        modal: false

        Particles { anchors.fill: parent; widget: ui.ParticleAchiv; sparks: true; tone: Theme.gold }
    }
    Banner {
        widget: ui.AchivmentUnlock

        Caption { text: "ACHIEVEMENT UNLOCKED"; quiet: true; bold: true; tone: Theme.gold }
        Heading { widget: ui.AchivmentUnlockText }
    }
}
