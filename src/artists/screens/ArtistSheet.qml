import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

// An artist's picture, biography and six dials.
Stack {
    id: root

    required property var profile

    component Skill: Dial {
        size: 96
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    Card {
        id: hero

        sunken: true
        glow: Theme.hero
        Layout.fillHeight: true
        decoration: Particles {
            anchors.fill: parent
            widget: root.profile.AllStarParticle
            sparks: true
            tone: Theme.gold
        }

        Line {
            spacing: Theme.wide
            Layout.fillHeight: true

            // Grows into the room that a tall screen gives the card.
            Picture {
                widget: root.profile.role
                size: Math.max(168, Math.min(264, hero.height - 2 * hero.verticalPadding))
            }
            Stack {
                spacing: Theme.tight
                Layout.fillHeight: false

                Figure { widget: root.profile.name }
                Line {
                    Stars { widget: root.profile.star; size: 30 }
                    Chip { widget: root.profile.AllStar; text: "ALL-STAR"; icon: "auto_awesome"; tone: Theme.gold }
                }
                Line {
                    spacing: Theme.tight

                    Icon { name: "cake"; size: 22; color: Theme.quiet }
                    Caption { widget: root.profile.born; single: true; Layout.fillWidth: false }
                    Icon { name: "place"; size: 22; color: Theme.quiet; Layout.leftMargin: Theme.tight }
                    Caption { widget: root.profile.city; single: true }
                }
                Line {
                    spacing: Theme.tight

                    Picture { widget: root.profile.spec; size: 40 }
                    Caption { widget: root.profile.spec_text; bold: true; single: true }
                }
            }
        }
    }

    Card {
        sunken: true

        Line {
            spacing: 0

            Skill { widget: root.profile.Popularity; caption: "POPULARITY" }
            Skill { widget: root.profile.Record; caption: "RECORD" }
            Skill { widget: root.profile.Video; caption: "VIDEO" }
            Skill { widget: root.profile.Live; caption: "LIVE" }
            Skill { widget: root.profile.Awards; caption: "AWARDS" }
            Skill { widget: root.profile.Speed; caption: "SPEED" }
        }
    }
}
