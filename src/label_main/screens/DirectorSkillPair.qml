import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// The two skills that a video needs, with the director's stars in each.
Stack {
    id: root

    required property var skills

    spacing: Theme.tight

    Line {
        Picture { widget: root.skills.DirectorSkill1; size: 52 }
        Stars { widget: root.skills.DirectorSkill1_star }
    }
    Line {
        Picture { widget: root.skills.DirectorSkill2; size: 52 }
        Stars { widget: root.skills.DirectorSkill2_star }
    }
}
