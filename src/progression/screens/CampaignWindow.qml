import QtQuick
import QtQuick.Layouts
import Tunecrest.Kit

Item {
    component Half: Card {
        sunken: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }
    component Facts: Stack {
        id: facts

        property Widget title
        property Widget date
        property Widget gauge
        property string caption

        spacing: Theme.tight

        Caption {
            widget: facts.title; size: Theme.lead; bold: true; centered: true; fit: true
            Layout.preferredHeight: 60
        }
        Caption { widget: facts.date; quiet: true; centered: true }
        Line {
            Caption {
                text: `${facts.caption}: ${facts.gauge.value}`; size: Theme.small; bold: true; single: true
                Layout.fillWidth: false
            }
            Bar { widget: facts.gauge; tone: Theme.gold }
        }
    }

    Deferred {
        widget: ui.NewCampaignObj

        Dialog {
            widget: ui.NewCampaignObj
            title: "NEW CAMPAIGN"
            icon: "campaign"
            tone: Theme.orange
            closeHandler: ui.NewCampaignClose
            preferredWidth: 1240

            Line {
                Half {
                    Stepper {
                        backHandler: ui.BackAlbum
                        nextHandler: ui.NextAlbum
                        Layout.preferredHeight: 270

                        AlbumCover { cover: ui.cover; size: 270; Layout.alignment: Qt.AlignHCenter }
                    }
                    Facts {
                        title: ui.AlbumFullTitle; date: ui.AlbumReleaseDate
                        gauge: ui.AlbumPopularity; caption: "POPULARITY"
                    }
                    Line {
                        spacing: Theme.tight

                        IconButton { icon: "info"; handler: ui.AlbumInfo }
                        ActionButton {
                            widget: ui.PublishAlbumCost; icon: "album"; primary: true; handler: ui.NewCampaignStartAlbum
                            Layout.fillWidth: true
                        }
                    }
                }
                Half {
                    visible: !ui.VideoZaslona.shown

                    Stepper {
                        backHandler: ui.BackVideo
                        nextHandler: ui.NextVideo
                        Layout.preferredHeight: 270

                        VideoStill { still: ui.VideoPlayer; size: 220; Layout.alignment: Qt.AlignHCenter }
                    }
                    Facts { title: ui.VideoFullTitle; date: ui.VideoReleaseDate; gauge: ui.VideoRating; caption: "RATING" }
                    ActionButton {
                        widget: ui.PublishVideoCost; icon: "movie"; primary: true; handler: ui.NewCampaignStartVideo
                        Layout.fillWidth: true
                    }
                }
                Half {
                    widget: ui.VideoZaslona

                    EmptyNote { icon: "movie"; text: "Release a music video to promote it here."; Layout.fillHeight: false }
                }
            }
        }
    }
}
