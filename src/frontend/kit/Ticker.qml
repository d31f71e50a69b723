import QtQuick
import QtQuick.Layouts

// An animated text widget on one line, which runs sideways when it is too long: it rests at each end for two seconds,
// and moves a pixel each 14 ms between them.
Item {
    id: root

    property alias widget: line.widget
    readonly property real overhang: Math.max(0, line.implicitWidth - width)
    readonly property bool isMarquee: true
    readonly property bool running: Theme.animated && visible && overhang > 0 && widget !== null && widget.on
    // Of the slow clock, from when the line last began to run.
    property real startedAt: 0
    readonly property real travel: 0.014 * overhang
    readonly property real progress: {
        if (!running) return 0
        const along = (Theme.slowClock - startedAt) % (2 + travel + 2)
        return Math.max(0, Math.min(1, (along - 2) / travel))
    }

    clip: true
    implicitHeight: line.implicitHeight
    Layout.fillWidth: true
    onRunningChanged: startedAt = Theme.slowClock

    Caption {
        id: line

        // On whole pixels, where the picture below is drawn as it is.
        x: -Math.round(root.progress * root.overhang * Theme.pixelRatio) / Theme.pixelRatio
        anchors.verticalCenter: parent.verticalCenter
        quiet: true
        wrapMode: Text.NoWrap
        // While it runs, the line is drawn once, at the screen's pixels, and that picture is moved: drawing every
        // glyph again at each step costs more than the rest of the screen.
        layer.enabled: root.running
        layer.textureSize: Qt.size(Math.ceil(width * Theme.pixelRatio), Math.ceil(height * Theme.pixelRatio))
        layer.smooth: Theme.pixelRatio !== 1
        onTextChanged: root.startedAt = Theme.slowClock
    }
}
