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

    // One recipe of the grid: its picture on a plate and its name.
    component RecipeTile: Item {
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
        HeroText.Body {
            objectName: "tileName"
            anchors.top: plate.bottom
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            text: tile.name
            font.pixelSize: Theme.small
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

    // One square of the crafting grid: the ingredient's picture and name, or
    // an empty plate.
    component CraftingCell: Rectangle {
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
        HeroText.Caption {
            objectName: "cellName"
            visible: cell.modelData.filled === true
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4
            text: cell.modelData.name ?? ""
            font.pixelSize: Theme.micro
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    // The chosen recipe: its names, then how to craft or obtain it.
    component RecipeCard: Item {
        id: card
        // Beside the grid; when narrow, over it with a close button.
        property bool wide
        readonly property var recipe: album.selected
        readonly property int count: recipe.count > 1 ? recipe.count : 1

        TarvenButton {
            objectName: "albumClose"
            text: "×"
            visible: !card.wide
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
            anchors.topMargin: card.wide ? 18 : 62
            clip: true
            contentWidth: availableWidth
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                width: scroller.availableWidth
                spacing: 12

                HeroText.Heading {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    text: card.recipe.name ?? ""
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
                HeroText.Caption {
                    objectName: "cardEnglish"
                    visible: card.recipe.showEnglish === true
                    Layout.fillWidth: true
                    text: card.recipe.enName ?? ""
                    color: Theme.textTertiary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }

                HeroText.Body {
                    objectName: "cardCraftingHeading"
                    visible: card.recipe.mode === "crafting"
                    text: qsTr("Crafting")
                    font.weight: Font.DemiBold
                }
                GridLayout {
                    objectName: "cardGrid"
                    visible: card.recipe.mode === "crafting"
                    columns: 3
                    rowSpacing: 6
                    columnSpacing: 6
                    Repeater {
                        model: card.recipe.grid ?? []
                        CraftingCell {}
                    }
                }
                RowLayout {
                    objectName: "cardResult"
                    visible: card.recipe.mode === "crafting"
                    Layout.fillWidth: true
                    spacing: 10
                    Image {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        source: card.recipe.resultImage ?? ""
                        asynchronous: true
                        smooth: true
                        fillMode: Image.PreserveAspectFit
                    }
                    HeroText.Body {
                        objectName: "cardResultLabel"
                        Layout.fillWidth: true
                        text: (card.recipe.name ?? "") + (card.count > 1 ? " ×" + card.count : "")
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                    }
                }

                HeroText.Body {
                    objectName: "cardObtainHeading"
                    visible: card.recipe.mode === "obtain"
                    text: qsTr("How to obtain")
                    font.weight: Font.DemiBold
                }
                HeroText.Body {
                    objectName: "cardHow"
                    visible: card.recipe.mode === "obtain"
                    Layout.fillWidth: true
                    text: card.recipe.how ?? ""
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }

                HeroText.Caption {
                    objectName: "cardNoInformation"
                    visible: card.recipe.mode === "none"
                    Layout.fillWidth: true
                    text: qsTr("No recipe information for this item.")
                    color: Theme.textTertiary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.pageTop
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        spacing: Theme.spacing

        HeroText {
            text: qsTr("Album")
            heroSize: Theme.heroDetail
        }

        TextField {
            id: search
            objectName: "albumSearch"
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            placeholderText: qsTr("Search recipes")
            placeholderTextColor: Theme.textTertiary
            color: Theme.text
            font.pixelSize: Theme.body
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
            HeroText.Body {
                Layout.fillWidth: true
                text: qsTr("Loading the recipes…")
                color: Theme.textSecondary
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            TarvenButton {
                objectName: "albumCancel"
                text: qsTr("Cancel")
                onClicked: album.cancel()
            }
        }

        HeroText.Body {
            objectName: "albumFailure"
            visible: !album.hasRecipes && (album.state === "failed" || album.state === "cancelled")
            Layout.fillWidth: true
            text: qsTr("The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.")
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }

        HeroText.Caption {
            objectName: "albumCount"
            visible: album.hasRecipes
            Layout.fillWidth: true
            text: qsTr("%1 recipes").arg(album.count)
            horizontalAlignment: Text.AlignLeft
        }

        HeroText.Body {
            objectName: "albumNoMatch"
            visible: album.hasRecipes && album.count === 0
            Layout.fillWidth: true
            text: qsTr("No recipe matches.")
            color: Theme.textTertiary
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
                // The tiles run to the window's bottom edge; a tile's own
                // space under its name ends the last row. No bottom margin or
                // footer here: either makes each keystroke's new list of
                // results slower to lay out.
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: RecipeTile {}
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

                    HeroText.Body {
                        anchors.fill: parent
                        anchors.margins: 18
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Choose a recipe to see how to craft it.")
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }

                GlassPanel {
                    id: detail
                    objectName: "albumDetail"
                    anchors.fill: parent
                    visible: page.showDetail

                    RecipeCard {
                        anchors.fill: parent
                        wide: page.wide
                    }
                }
            }
        }
    }
}
