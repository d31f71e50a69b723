import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// Draws a `company::Employer_info`, given as `person`. Children go at the bottom.
Card {
    id: root

    required property var person

    sunken: true
    glow: Theme.hero
    padding: 20

    Line {
        Picture { widget: root.person.logo; size: 84 }
        Heading { widget: root.person.name }
    }
    Line {
        Rated { caption: "UMIEJĘTNOŚCI"; stars: root.person.skill; size: 19; Layout.preferredWidth: 1 }
        Rated { caption: "SZYBKOŚĆ"; stars: root.person.speed; size: 19; Layout.preferredWidth: 1 }
    }
    Line {
        Picture { visible: source !== ""; widget: root.person.spec; size: 48 }
        Fact { widget: root.person.Team; size: Theme.lead }
    }
    Fact { widget: root.person.salary; tone: Theme.money }
}
