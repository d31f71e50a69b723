import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    Deferred {
        widget: ui.DepartmentInfo

        Dialog {
            widget: ui.DepartmentInfo
            title: "MARKETING DEPARTMENT"
            icon: "campaign"
            tone: Theme.orange
            closeHandler: ui.CloseDeparmentInfo
            preferredWidth: 1000

            Line {
                DepartmentCard {
                    department: ui.card
                    size: 170
                    sunken: true
                    Layout.fillWidth: false
                    Layout.fillHeight: true
                    Layout.preferredWidth: 300
                }
                Stack {
                    Card {
                        sunken: true

                        Stat {
                            widget: ui.DepartmentInfoSliderText
                            size: Theme.large
                            icon: "payments"
                            tone: Theme.money
                            caption: "A larger budget wins more followers."
                        }
                        Slider { widget: ui.DepartmentInfoSlider; step: 100; tone: Theme.money }
                    }
                    Card {
                        sunken: true
                        verticalPadding: Theme.wide

                        Line {
                            Stat {
                                widget: ui.DepartmentInfo_Level; icon: "star"; tone: Theme.gold
                                caption: "Strengthens campaigns."
                            }
                            ActionButton {
                                widget: ui.DepartmentInfo_CostImprove; primary: true; handler: ui.ImproveDepartment
                            }
                        }
                    }
                }
            }
        }
    }
    Deferred {
        widget: ui.ImprovePanel

        Dialog {
            widget: ui.ImprovePanel
            level: Theme.levelProgress
            title: "IMPROVING THE DEPARTMENT"
            icon: "arrow_circle_up"
            tone: Theme.gold
            preferredWidth: 620

            Line {
                spacing: 2 * Theme.wide
                Layout.alignment: Qt.AlignHCenter

                Picture { widget: ui.card.Avatar; size: 200 }
                Dial { widget: ui.ImproveSlider; size: 200; tone: Theme.gold }
            }
        }
    }
}
