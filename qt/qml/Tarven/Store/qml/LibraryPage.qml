import QtQuick
import QtQuick.Layouts
import Tarven.Store

// The products the last scan found in the Minecraft folder, and the way to
// the launcher.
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
                : store.brands.installedCount === 0 ? qsTr("Nothing installed")
                : qsTr("%1 installed").arg(store.brands.installedCount)
        }
        HeroText.Body {
            objectName: "folderLine"
            Layout.fillWidth: true
            text: store.packRoot !== "" ? store.packRoot : qsTr("Choose your Minecraft folder on the Models page.")
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            color: Theme.textSecondary
        }
        TarvenButton {
            objectName: "launchButton"
            text: qsTr("Open Minecraft Launcher")
            filled: true
            enabled: store.canLaunch
            onClicked: store.launch()
        }
        HeroText.Caption {
            objectName: "launchReason"
            Layout.fillWidth: true
            visible: !store.canLaunch && store.launchReason !== ""
            text: store.launchReason
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.textTertiary
        }
        ListView {
            id: list
            objectName: "installedList"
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
                flag: "installed"
            }

            delegate: GlassPanel {
                id: row

                required property string block
                required property string installedVersion

                objectName: "installedRow"
                width: ListView.view.width
                height: 76

                RowLayout {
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
                            objectName: "installedLine"
                            Layout.fillWidth: true
                            text: row.installedVersion !== "" ? qsTr("Installed %1").arg(row.installedVersion)
                                                              : qsTr("Installed")
                            horizontalAlignment: Text.AlignLeft
                        }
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
                text: store.brandListLoaded ? qsTr("Nothing installed yet. Get a product from Discover.")
                                            : qsTr("The product list has not loaded.")
                color: Theme.textTertiary
            }
        }
    }
}
