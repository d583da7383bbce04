import QtQuick
import QtQuick.Layouts
import Tarven.Store
import "guards.js" as Guards

// The products with a newer published version, each with the summary of
// exactly the release its update installs.
Item {
    id: page

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.topMargin: Theme.pageTop
        spacing: Theme.spacing

        HeroText {
            objectName: "hero"
            heroSize: Theme.hero
            textFormat: Text.PlainText
            text: store.packRoot === "" ? qsTr("No folder yet")
                : !store.brandListLoaded ? qsTr("Unknown")
                : store.brands.updateCount === 0 ? qsTr("Up to date")
                : qsTr("%1 to update").arg(store.brands.updateCount)
        }
        HeroText.Body {
            objectName: "subtitle"
            Layout.fillWidth: true
            text: store.busy ? store.busyText : qsTr("Checks the published versions against your Minecraft folder.")
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.textSecondary
        }
        RowLayout {
            spacing: 10

            TarvenButton {
                objectName: "updateAllButton"
                text: qsTr("Update all")
                filled: true
                enabled: !store.busy && store.brands.updateCount >= 1
                onClicked: store.updateAll()
            }
            TarvenButton {
                objectName: "checkAgainButton"
                text: qsTr("Check again")
                enabled: !store.busy
                onClicked: store.refresh()
            }
            TarvenButton {
                objectName: "pageCancelButton"
                text: qsTr("Cancel")
                visible: store.cancelAvailable
                onClicked: store.cancel()
            }
        }
        ListView {
            id: list
            objectName: "updateList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The list runs to the window's bottom edge; the page's margin
            // lies under its last row.
            bottomMargin: Theme.pageMargin
            clip: true
            spacing: Theme.gutter
            boundsBehavior: Flickable.StopAtBounds
            model: BrandFilter {
                sourceModel: store.brands
                flag: "canUpdate"
            }

            delegate: GlassPanel {
                id: row

                required property string block
                required property string installedVersion
                required property string availableVersion

                objectName: "updateRow"
                width: ListView.view.width
                height: updateRow.implicitHeight + 36

                RowLayout {
                    id: updateRow
                    anchors.fill: parent
                    anchors.margins: 18
                    spacing: 16

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        HeroText.Title {
                            objectName: "title"
                            Layout.fillWidth: true
                            text: row.block
                            horizontalAlignment: Text.AlignLeft
                        }
                        HeroText.Caption {
                            objectName: "versions"
                            Layout.fillWidth: true
                            text: qsTr("%1 to %2").arg(row.installedVersion).arg(row.availableVersion)
                            horizontalAlignment: Text.AlignLeft
                        }
                        HeroText.Caption {
                            objectName: "summary"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: {
                                // Reading the revision asks again whenever the release notes are rebuilt.
                                store.releaseRevision
                                return Guards.textOf(store.releaseFor(row.block, row.availableVersion).summary)
                            }
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            color: Theme.textTertiary
                        }
                    }
                    TarvenButton {
                        objectName: "updateButton"
                        text: qsTr("Update")
                        enabled: !store.busy
                        onClicked: store.update(row.block)
                    }
                }
            }

            HeroText.Body {
                objectName: "emptyState"
                // Over the visible area, not in the scrolling content.
                parent: list
                anchors.centerIn: parent
                // Wrapped within the list, whatever the language.
                width: list.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: list.count === 0
                text: store.packRoot === "" ? qsTr("Choose your Minecraft folder on the Models page to see updates.")
                    : !store.brandListLoaded ? qsTr("The product list has not loaded.")
                    : qsTr("Everything is up to date.")
                color: Theme.textTertiary
            }
        }
    }
}
