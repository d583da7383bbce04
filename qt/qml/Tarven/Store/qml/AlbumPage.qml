import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// The recipe album: a header that stays put over a grid of recipe tiles and
// a side column with a prompt or the chosen recipe's card. Everything shown
// comes from `album`; the page only asks it for loads, pictures and choices.
Item {
    id: page
    objectName: "albumPage"

    readonly property bool wide: width >= 620
    readonly property real detailWidth: 300
    readonly property bool showDetail: album.selectedCard >= 0

    onVisibleChanged: {
        if (visible)
            album.start()
    }
    Component.onCompleted: {
        if (visible)
            album.start()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.pageTop
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        spacing: Theme.spacing

        HeroText {
            text: qsTr("Album")
            heroSize: 44
        }

        TextField {
            id: search
            objectName: "albumSearch"
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            placeholderText: qsTr("Search recipes")
            placeholderTextColor: Theme.textTertiary
            color: Theme.text
            font.pixelSize: 14
            selectByMouse: true
            horizontalAlignment: TextInput.AlignLeft
            background: Rectangle {
                radius: Theme.radiusControl
                color: Theme.fill
                border.width: 0
            }
            onTextChanged: album.setQuery(text)
        }

        Flow {
            objectName: "albumChips"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [{ label: qsTr("All"), category: -1 }].concat(album.chips)
                TarvenButton {
                    required property var modelData
                    text: modelData.label
                    filled: album.activeCategory === modelData.category
                    onClicked: album.setCategory(modelData.category)
                }
            }
        }

        RowLayout {
            objectName: "albumLoading"
            visible: album.state === "loading"
            Layout.fillWidth: true
            spacing: 10
            BusyIndicator {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                running: parent.visible
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Loading the recipes…")
                color: Theme.textSecondary
                font.pixelSize: 14
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            TarvenButton {
                objectName: "albumCancel"
                text: qsTr("Cancel")
                onClicked: album.cancel()
            }
        }

        Text {
            objectName: "albumFailure"
            visible: !album.hasRecipes && (album.state === "failed" || album.state === "cancelled")
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.")
            color: Theme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }

        Text {
            objectName: "albumCount"
            visible: album.hasRecipes
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("%1 recipes").arg(album.count)
            color: Theme.textSecondary
            font.pixelSize: 13
            horizontalAlignment: Text.AlignLeft
        }

        Text {
            objectName: "albumNoMatch"
            visible: album.hasRecipes && album.count === 0
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("No recipe matches.")
            color: Theme.textTertiary
            font.pixelSize: 14
            horizontalAlignment: Text.AlignLeft
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            GridView {
                id: grid
                objectName: "albumGrid"
                visible: page.wide || !page.showDetail
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: album.cards
                cellWidth: 132
                cellHeight: 164
                clip: true
                reuseItems: true
                cacheBuffer: 480
                // The tiles run to the window's bottom edge; the page's bottom
                // margin lies under the last row.
                bottomMargin: Theme.gutter
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: Item {
                    id: tile
                    required property int index
                    required property string name
                    required property string texture
                    required property url imageUrl
                    required property int card
                    readonly property bool chosen: album.selectedCard === card

                    function askForPicture() {
                        if (String(imageUrl) === "")
                            album.requestPicture(texture)
                    }

                    width: 132
                    height: 164
                    Component.onCompleted: askForPicture()
                    onTextureChanged: askForPicture()
                    // A Cancel drops the pending pictures; shown again, the
                    // album asks once more for those still missing.
                    onVisibleChanged: {
                        if (visible)
                            askForPicture()
                    }

                    Rectangle {
                        id: plate
                        width: 96
                        height: 96
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        radius: Theme.radiusControl
                        color: Theme.fill
                        border.width: tile.chosen ? 2 : 0
                        border.color: Theme.accent

                        Image {
                            anchors.fill: parent
                            anchors.margins: 12
                            source: tile.imageUrl
                            asynchronous: true
                            cache: true
                            smooth: true
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: 72
                            sourceSize.height: 72
                        }
                    }
                    Text {
                        objectName: "tileName"
                        anchors.top: plate.bottom
                        anchors.topMargin: 6
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        textFormat: Text.PlainText
                        text: tile.name
                        color: Theme.text
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: album.select(tile.index)
                    }
                }
            }

            Item {
                id: side
                objectName: "albumSide"
                visible: page.wide || page.showDetail
                Layout.fillHeight: true
                Layout.bottomMargin: Theme.gutter
                Layout.fillWidth: !page.wide
                Layout.preferredWidth: page.wide ? page.detailWidth : 0

                GlassPanel {
                    id: prompt
                    objectName: "albumPrompt"
                    anchors.fill: parent
                    visible: !page.showDetail && album.hasRecipes

                    Text {
                        anchors.fill: parent
                        anchors.margins: 18
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        text: qsTr("Choose a recipe to see how to craft it.")
                        color: Theme.textSecondary
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                    }
                }

                GlassPanel {
                    id: detail
                    objectName: "albumDetail"
                    anchors.fill: parent
                    visible: page.showDetail

                    readonly property var recipe: album.selected
                    readonly property int count: recipe.count > 1 ? recipe.count : 1

                    TarvenButton {
                        objectName: "albumClose"
                        text: "×"
                        visible: !page.wide
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: 14
                        anchors.rightMargin: 14
                        onClicked: album.clearSelection()
                    }

                    ScrollView {
                        id: scroller
                        objectName: "albumCardView"
                        anchors.fill: parent
                        anchors.leftMargin: 18
                        anchors.rightMargin: 18
                        anchors.bottomMargin: 18
                        anchors.topMargin: page.wide ? 18 : 62
                        clip: true
                        contentWidth: availableWidth
                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                        ColumnLayout {
                            width: scroller.availableWidth
                            spacing: 12

                            Text {
                                objectName: "cardTitle"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: detail.recipe.name ?? ""
                                color: Theme.text
                                font.pixelSize: 20
                                font.weight: Font.DemiBold
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignLeft
                            }
                            Text {
                                objectName: "cardEnglish"
                                visible: detail.recipe.showEnglish === true
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: detail.recipe.enName ?? ""
                                color: Theme.textTertiary
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignLeft
                            }

                            Text {
                                objectName: "cardCraftingHeading"
                                visible: detail.recipe.mode === "crafting"
                                textFormat: Text.PlainText
                                text: qsTr("Crafting")
                                color: Theme.text
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                            }
                            GridLayout {
                                objectName: "cardGrid"
                                visible: detail.recipe.mode === "crafting"
                                columns: 3
                                rowSpacing: 6
                                columnSpacing: 6
                                Repeater {
                                    model: detail.recipe.grid ?? []
                                    Rectangle {
                                        id: cell
                                        required property var modelData
                                        Layout.preferredWidth: 80
                                        Layout.preferredHeight: 80
                                        radius: Theme.radiusSmall
                                        color: Theme.fill

                                        Image {
                                            visible: cell.modelData.filled === true
                                            width: 32
                                            height: 32
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            y: 8
                                            source: cell.modelData.filled === true ? (cell.modelData.imageUrl ?? "") : ""
                                            asynchronous: true
                                            smooth: true
                                            fillMode: Image.PreserveAspectFit
                                        }
                                        Text {
                                            objectName: "cellName"
                                            visible: cell.modelData.filled === true
                                            anchors.left: parent.left
                                            anchors.right: parent.right
                                            anchors.bottom: parent.bottom
                                            anchors.margins: 4
                                            textFormat: Text.PlainText
                                            text: cell.modelData.name ?? ""
                                            color: Theme.textSecondary
                                            font.pixelSize: 10
                                            horizontalAlignment: Text.AlignHCenter
                                            wrapMode: Text.WordWrap
                                            maximumLineCount: 2
                                            elide: Text.ElideRight
                                        }
                                    }
                                }
                            }
                            RowLayout {
                                objectName: "cardResult"
                                visible: detail.recipe.mode === "crafting"
                                Layout.fillWidth: true
                                spacing: 10
                                Image {
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 40
                                    source: detail.recipe.resultImage ?? ""
                                    asynchronous: true
                                    smooth: true
                                    fillMode: Image.PreserveAspectFit
                                }
                                Text {
                                    objectName: "cardResultLabel"
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: (detail.recipe.name ?? "") + (detail.count > 1 ? " ×" + detail.count : "")
                                    color: Theme.text
                                    font.pixelSize: 14
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignLeft
                                }
                            }

                            Text {
                                objectName: "cardObtainHeading"
                                visible: detail.recipe.mode === "obtain"
                                textFormat: Text.PlainText
                                text: qsTr("How to obtain")
                                color: Theme.text
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "cardHow"
                                visible: detail.recipe.mode === "obtain"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: detail.recipe.how ?? ""
                                color: Theme.textSecondary
                                font.pixelSize: 14
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignLeft
                            }

                            Text {
                                objectName: "cardNoInformation"
                                visible: detail.recipe.mode === "none"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: qsTr("No recipe information for this item.")
                                color: Theme.textTertiary
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                    }
                }
            }
        }
    }
}
