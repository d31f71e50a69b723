import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Level: Card {
        property alias caption: caption.text
        property alias stars: stars.widget
        property alias price: price.widget
        property alias size: building.size

        sunken: true
        padding: Theme.wide
        Layout.preferredWidth: 1

        Item {
            implicitHeight: 120
            Layout.fillWidth: true

            Picture {
                id: building

                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                source: "technology/officce"
            }
        }
        Caption { id: caption; quiet: true; centered: true }
        Stars { id: stars; Layout.alignment: Qt.AlignHCenter }
        Heading { id: price; centered: true }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.preferredHeight: 200

            Card {
                glow: Theme.faded(ui.PanelHeadQuater.color, 0.7 * ui.PanelHeadQuater.color.a)
                Layout.fillHeight: true

                Line {
                    Picture { source: "technology/officce"; size: 120 }
                    Stack {
                        spacing: Theme.tight

                        Heading { text: "HEADQUARTERS" }
                        Stack {
                            widget: ui.HeadquaterInfoPanel
                            spacing: Theme.tight

                            Stars { widget: ui.HeadquaterStar }
                            Caption { widget: ui.HeadquaterPrice; bold: true }
                        }
                        Line {
                            widget: ui.HeadquaterOnRebuild
                            spacing: Theme.tight

                            Icon { name: "construction"; color: Theme.gold }
                            Heading { widget: ui.HeadquaterOnRebuildText; size: Theme.lead; tone: Theme.gold }
                        }
                        Caption { widget: ui.showTextObj3; tone: Theme.highlight; bold: true }
                    }
                    ActionButton { text: "EXPAND"; icon: "arrow_circle_up"; restColor: Theme.selection; handler: ui.headquater }
                }
            }
            Card {
                Layout.fillWidth: false
                Layout.fillHeight: true
                Layout.preferredWidth: 320

                Spacer {}
                Caption { text: "TOTAL RUNNING COST"; quiet: true; centered: true }
                Figure { widget: ui.ManagmentPrice; tone: Theme.orange; centered: true }
                Chip { widget: ui.EmployerPoints; icon: "stars"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
                Spacer {}
            }
        }
        RowLayout {
            spacing: Theme.tight
            Layout.preferredHeight: 296

            Repeater {
                model: ui.employers.length

                Item {
                    id: place

                    required property int index
                    readonly property var slot: ui.employers[index]

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Card {
                        anchors.fill: parent
                        widget: place.slot.card
                        handler: ui.ShowSelectEmployers
                        argument: place.index + 1
                        padding: Theme.tight

                        Spacer {}
                        // A tall screen gives the portrait the room, as far as the slot is wide.
                        SpecialistPortrait {
                            face: place.slot.face
                            size: Math.max(136, Math.min(place.width - 2 * Theme.gap, place.height - 170))
                        }
                        Item {
                            implicitHeight: 22
                            Layout.fillWidth: true

                            Stars { anchors.centerIn: parent; widget: place.slot.EmployerStar; size: parent.height }
                        }
                        Spacer {}
                    }
                    Card {
                        anchors.fill: parent
                        widget: place.slot.locked
                        sunken: true

                        EmptyNote { icon: "lock"; text: place.slot.locked.text }
                    }
                }
            }
        }
    }

    Deferred {
        widget: ui.HeadquaterImprovePanel

        Dialog {
            widget: ui.HeadquaterImprovePanel
            title: "HEADQUARTERS"
            icon: "apartment"
            tone: Theme.colorOf(ui.HeadQuaterBackground, Theme.info)
            closeHandler: ui.headquaterOFF
            preferredWidth: 880
            actions: [
                Caption { text: "The rebuild takes five rounds."; quiet: true },
                ActionButton { widget: ui.HeadquaterImproveButton; primary: true; handler: ui.headquaterStartImprove }
            ]

            Line {
                Level { caption: "NOW"; stars: ui.HeadquaterStarImp; price: ui.HeadquaterPriceImp; size: 88 }
                Icon { name: "arrow_forward"; size: 48; color: Theme.quiet }
                Level {
                    caption: "NEXT LEVEL"
                    stars: ui.HeadquaterStarImpAfter
                    price: ui.HeadquaterPriceImpAfter
                    size: 120
                    glow: Theme.faded(ui.HeadQuaterBackground.color, 0.35)
                }
            }
            Line {
                Layout.alignment: Qt.AlignHCenter

                Chip { widget: ui.HeadquoaterNewPoints; text: "+2 EMPLOYEE POINTS"; icon: "stars"; tone: Theme.gold }
                Chip { widget: ui.NewEmployerSpace; text: "NEW SPECIALIST SLOT"; icon: "person_add"; tone: Theme.money }
                Line {
                    widget: ui.HeadquaterRequirements

                    Badge { icon: "lock"; tone: Theme.danger; size: 52 }
                    Caption { text: ui.HeadquaterRequirements.text; tone: Theme.danger; bold: true }
                }
            }
        }
    }
}
