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
            heroSize: 56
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

                Text {
                    objectName: "heroLabel"
                    textFormat: Text.PlainText
                    text: qsTr("Top Models")
                    color: Theme.textTertiary
                    font.pixelSize: 13
                }
                Text {
                    objectName: "heroName"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: store.arcadeHero.nativeName || store.arcadeHero.name || ""
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: Theme.text
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "heroStatus"
                    textFormat: Text.PlainText
                    text: store.arcadeHero.status || ""
                    color: Theme.textSecondary
                    font.pixelSize: 14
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
        Text {
            objectName: "noMatch"
            Layout.fillWidth: true
            visible: store.arcadeSections.length === 0 && store.catalog.totalCount > 0
            textFormat: Text.PlainText
            text: qsTr("Nothing matches this filter.")
            horizontalAlignment: Text.AlignLeft
            color: Theme.textTertiary
            font.pixelSize: 13
        }
        Repeater {
            model: store.arcadeSections

            ColumnLayout {
                id: section

                required property var modelData

                objectName: "section"
                Layout.fillWidth: true
                spacing: 10

                Text {
                    objectName: "sectionTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: section.modelData.title
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.text
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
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

                                Text {
                                    objectName: "cardName"
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: card.modelData.number > 0 ? card.modelData.number + ". " + card.shownName
                                                                    : card.shownName
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    color: Theme.text
                                    font.pixelSize: 16
                                    font.weight: Font.DemiBold
                                }
                                Text {
                                    objectName: "cardVersion"
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    textFormat: Text.PlainText
                                    text: card.modelData.version || ""
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    color: Theme.textSecondary
                                    font.pixelSize: 13
                                }
                                Item {
                                    Layout.fillHeight: true
                                }
                                Text {
                                    objectName: "cardStatus"
                                    textFormat: Text.PlainText
                                    text: card.modelData.status || ""
                                    color: Theme.textTertiary
                                    font.pixelSize: 13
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
