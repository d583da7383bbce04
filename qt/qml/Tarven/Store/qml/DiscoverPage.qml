import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store
import "guards.js" as Guards

// The store's line-up: today's stories, the search and the product grid. A
// product opens in place, over the line-up, which keeps its search and scroll.
Item {
    id: page
    objectName: "discoverPage"

    // The visible catalogue row of the open product; below 0 the grid shows.
    property int productRow: -1
    readonly property var product: productRow >= 0 ? store.catalog.entryAt(productRow) : ({})

    function openApp(appId) {
        const row = store.catalog.visibleRowOf(appId)
        if (row >= 0)
            productRow = row
    }

    // The shown name of a story: the native-script name when it has one.
    function storyTitle(story) {
        return story.nativeName ? story.nativeName : (story.name ? story.name : "")
    }

    // Every reset may have moved the rows, so the open product would be stale.
    Connections {
        target: store.catalog
        function onModelReset() {
            page.productRow = -1
        }
    }

    // The whole line-up scrolls as one page, the grid's rows with it.
    PageScroll {
        id: lineUp
        objectName: "lineUp"
        anchors.fill: parent
        visible: page.productRow < 0

        HeroText {
            objectName: "title"
            text: qsTr("Discover")
            heroSize: Theme.hero
        }
        HeroText.Lead {
            objectName: "dateLine"
            Layout.fillWidth: true
            text: store.dateLine
            horizontalAlignment: Text.AlignLeft
        }

        GlassPanel {
            id: hero
            objectName: "hero"
            readonly property var story: store.heroStory
            readonly property var release: story.release ? story.release : ({})
            readonly property string version: Guards.textOf(release.version)
            readonly property string summary: Guards.textOf(release.summary)

            visible: story.name !== undefined
            Layout.fillWidth: true
            Layout.preferredHeight: heroColumn.implicitHeight + 32

            ColumnLayout {
                id: heroColumn
                anchors.fill: parent
                anchors.margins: 16
                spacing: 6

                HeroText.Caption {
                    objectName: "heroKind"
                    text: hero.version !== "" ? qsTr("New release") : qsTr("Featured")
                    color: Theme.textTertiary
                }
                HeroText.Title {
                    objectName: "heroName"
                    Layout.fillWidth: true
                    text: page.storyTitle(hero.story)
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.pixelSize: Theme.display
                }
                HeroText.Body {
                    objectName: "heroVersion"
                    visible: hero.version !== ""
                    Layout.fillWidth: true
                    text: qsTr("Version %1 · %2").arg(hero.version)
                                                .arg(Guards.textOf(hero.release.dateLabel))
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textSecondary
                }
                HeroText.Body {
                    objectName: "heroSummary"
                    visible: hero.summary !== ""
                    Layout.fillWidth: true
                    text: hero.summary
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
                TarvenButton {
                    objectName: "heroOpen"
                    text: qsTr("Open")
                    onClicked: page.openApp(Guards.textOf(hero.story.appId))
                }
            }
        }

        RowLayout {
            objectName: "releaseCards"
            visible: store.releaseStories.length > 1
            Layout.fillWidth: true
            spacing: 12

            Repeater {
                model: store.releaseStories.slice(1)

                GlassPanel {
                    id: card
                    required property var modelData
                    readonly property var release: modelData.release ? modelData.release : ({})

                    objectName: "releaseCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 110
                    Accessible.role: Accessible.Button
                    Accessible.name: Guards.textOf(modelData.name)

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 4

                        HeroText.Title {
                            objectName: "releaseName"
                            Layout.fillWidth: true
                            text: page.storyTitle(card.modelData)
                            elide: Text.ElideRight
                            font.pixelSize: Theme.subtitle
                        }
                        HeroText.Caption {
                            objectName: "releaseVersion"
                            Layout.fillWidth: true
                            text: qsTr("Version %1 · %2").arg(Guards.textOf(card.release.version))
                                                        .arg(Guards.textOf(card.release.dateLabel))
                            elide: Text.ElideRight
                        }
                        HeroText.Caption {
                            objectName: "releaseSummary"
                            Layout.fillWidth: true
                            text: Guards.textOf(card.release.summary)
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.textTertiary
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.openApp(Guards.textOf(card.modelData.appId))
                    }
                }
            }
        }

        HeroText.Lead {
            objectName: "countLine"
            Layout.fillWidth: true
            // The catalogue's total, also while a search narrows the grid.
            text: store.brandListLoaded ? qsTr("%1 products").arg(store.catalog.totalCount)
                                        : qsTr("The product list has not loaded.")
            horizontalAlignment: Text.AlignLeft
        }

        TextField {
            id: search
            objectName: "search"
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            placeholderText: qsTr("Search")
            placeholderTextColor: Theme.textTertiary
            selectByMouse: true
            color: Theme.text
            font.pixelSize: Theme.body
            Accessible.name: qsTr("Search")
            background: Rectangle {
                radius: Theme.radiusControl
                color: Theme.fill
                border.width: 0
            }
            // The model trims and ignores an unchanged query.
            onTextChanged: store.catalog.setQuery(text)
        }

        Text {
            objectName: "noMatch"
            visible: store.catalog.visibleCount === 0 && search.text !== ""
            Layout.fillWidth: true
            text: qsTr("Nothing matches your search.")
            horizontalAlignment: Text.AlignLeft
            color: Theme.textTertiary
            font.pixelSize: Theme.caption
        }

        // As tall as all the rows, so that the page scrolls through them.
        Item {
            id: gridArea
            objectName: "gridArea"
            readonly property int columns: Math.max(1, Math.floor(width / grid.cellWidth))
            Layout.fillWidth: true
            Layout.preferredHeight: Math.ceil(grid.count / columns) * grid.cellHeight

            GridView {
                id: grid
                objectName: "grid"
                width: parent.width
                // The slice of the rows in sight: the view makes cards for
                // those alone and shows them where the page has scrolled to.
                y: Math.max(0, Math.min(lineUp.contentY - lineUp.columnTop - gridArea.y, gridArea.height - height))
                height: Math.min(gridArea.height, lineUp.height)
                interactive: false
                clip: true
                readonly property int cardWidth: 220
                cellWidth: 232
                cellHeight: 154
                boundsBehavior: Flickable.StopAtBounds
                model: store.catalog
                // The view scrolls only with the page, also after a reset of
                // its rows has sent it back to its top.
                onYChanged: followPage()
                onContentYChanged: followPage()
                function followPage() {
                    if (contentY !== y)
                        contentY = y
                }
                // A card leaves the rest of its cell on its far side. Right to
                // left the first cell starts at the grid's right edge, which
                // would put that gap before the first card; moved over by it,
                // the cards line up with the search field as they do left to right.
                transform: Translate {
                    x: grid.effectiveLayoutDirection === Qt.RightToLeft ? grid.cellWidth - grid.cardWidth : 0
                }

                delegate: GlassPanel {
                    id: productCard
                    required property int index
                    required property string name
                    required property string nativeName
                    required property string version
                    required property string block
                    required property bool retired
                    // Reading installedCount makes the card look again after every scan.
                    readonly property bool installed: block !== "" && store.brands.installedCount >= 0
                                                      && store.brands.entryFor(block).installed === true

                    objectName: "productCard"
                    width: grid.cardWidth
                    height: 142
                    Accessible.role: Accessible.Button
                    Accessible.name: cardTitle.text

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 4

                        HeroText.Title {
                            id: cardTitle
                            objectName: "cardTitle"
                            Layout.fillWidth: true
                            text: page.storyTitle(productCard)
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                        HeroText.Caption {
                            objectName: "cardVersion"
                            visible: productCard.version !== ""
                            Layout.fillWidth: true
                            text: productCard.version !== "" ? qsTr("Version %1").arg(productCard.version) : ""
                            horizontalAlignment: Text.AlignLeft
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                        HeroText.Caption {
                            objectName: "cardStatus"
                            text: productCard.retired ? qsTr("Archived")
                                                      : productCard.installed ? qsTr("Installed") : qsTr("Details")
                            color: Theme.textTertiary
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.productRow = productCard.index
                    }
                }
            }
        }
    }

    // The open product; the line-up's first frame does without it.
    AfterFirstFrame {
        objectName: "productLoader"
        anchors.fill: parent
        visible: page.productRow >= 0
        wanted: page.productRow >= 0

        sourceComponent: ProductPage {
            objectName: "productView"
            entry: page.product
            onBack: page.productRow = -1
        }
    }
}
