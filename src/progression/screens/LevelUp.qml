import QtQuick
import Tunecrest.Kit

Overlay {
    widget: ui.ParticleNewLevel
    level: Theme.levelBanner
    modal: false

    Particles { anchors.fill: parent; widget: ui.ParticleNewLevel }
}
