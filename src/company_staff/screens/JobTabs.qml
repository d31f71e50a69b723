import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Draws a `company::JobTabs`, given as `jobs`.
Line {
    id: root

    required property var jobs

    spacing: Theme.tight

    Repeater {
        model: ["PROGRAMIŚCI", "GRAFICY", "DŹWIĘKOWCY", "SPECJALIŚCI", "DYREKTORZY"]

        Tab {
            required property int index
            required property string modelData

            text: modelData
            widget: root.jobs.tabs[index]
            handler: root.jobs.show_job
            argument: index + 1
            selectedColor: Theme.selection
            Layout.fillWidth: true
        }
    }
}
