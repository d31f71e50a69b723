import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Draws a `company::ResearchProgress`, given as `research`.
Stack {
    id: root

    required property var research

    spacing: 6
    Layout.fillHeight: false

    Line {
        spacing: Theme.tight

        Picture { widget: root.research.technology_logo_panel; size: 40 }
        Caption { widget: root.research.technology_name_panel; size: Theme.small }
    }
    Bar { widget: root.research.technology_progress }
}
