import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// The showroom: the bridge's hero, filter and numbered sections, laid out as
// they arrive. Opening a product is the frame's business.
Item {
    id: page
    objectName: "arcadePage"

    signal openApp(string appId)

    PageScroll {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        HeroText {
            objectName: "title"
            heroSize: Theme.hero
            text: qsTr("Arcade")
        }
        GlassPanel {
            id: heroPanel
            objectName: "heroPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: heroColumn.implicitHeight + 32
            visible: !!store.arcadeHero.appId

            ColumnLayout {
                id: heroColumn
                anchors.fill: parent
                anchors.margins: 16
                spacing: 6

                HeroText.Caption {
                    objectName: "heroLabel"
                    text: qsTr("Top Models")
                    color: Theme.textTertiary
                }
                HeroText.Title {
                    objectName: "heroName"
                    Layout.fillWidth: true
                    text: store.arcadeHero.nativeName || store.arcadeHero.name || ""
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.pixelSize: Theme.display
                }
                HeroText.Body {
                    objectName: "heroStatus"
                    text: store.arcadeHero.status || ""
                    color: Theme.textSecondary
                }
                TarvenButton {
                    objectName: "heroOpenButton"
                    text: qsTr("Open")
                    onClicked: page.openApp(store.arcadeHero.appId)
                }
            }
        }
        RowLayout {
            objectName: "chips"
            spacing: 8

            Repeater {
                model: [
                    { key: "all", label: qsTr("All") },
                    { key: "installed", label: qsTr("Installed") },
                    { key: "updates", label: qsTr("Updates available") }
                ]

                TarvenButton {
                    required property var modelData

                    objectName: "chip_" + modelData.key
                    text: modelData.label
                    filled: store.arcadeFilter === modelData.key
                    onClicked: store.setArcadeFilter(modelData.key)
                }
            }
        }
        HeroText.Caption {
            objectName: "noMatch"
            Layout.fillWidth: true
            visible: store.arcadeSections.length === 0 && store.catalog.totalCount > 0
            text: qsTr("Nothing matches this filter.")
            horizontalAlignment: Text.AlignLeft
            color: Theme.textTertiary
        }
        Repeater {
            model: store.arcadeSections

            ColumnLayout {
                id: section

                required property var modelData

                objectName: "section"
                Layout.fillWidth: true
                spacing: 10

                HeroText.Heading {
                    objectName: "sectionTitle"
                    Layout.fillWidth: true
                    text: section.modelData.title
                    horizontalAlignment: Text.AlignLeft
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: section.modelData.items

                        GlassPanel {
                            id: card

                            required property var modelData
                            readonly property string shownName: modelData.nativeName || modelData.name || ""

                            objectName: "card"
                            width: 220
                            height: 112
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData.name || ""

                            ColumnLayout {
                                anchors.fill: parent
                                anchors.margins: 14
                                spacing: 4

                                HeroText.Title {
                                    objectName: "cardName"
                                    Layout.fillWidth: true
                                    text: card.modelData.number > 0 ? card.modelData.number + ". " + card.shownName
                                                                    : card.shownName
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    font.pixelSize: Theme.subtitle
                                }
                                HeroText.Caption {
                                    objectName: "cardVersion"
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: card.modelData.version || ""
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                }
                                Item {
                                    Layout.fillHeight: true
                                }
                                HeroText.Caption {
                                    objectName: "cardStatus"
                                    text: card.modelData.status || ""
                                    color: Theme.textTertiary
                                }
                            }
                            MouseArea {
                                objectName: "cardArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.openApp(card.modelData.appId)
                            }
                        }
                    }
                }
            }
        }
    }
}
