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
            heroSize: 56
            textFormat: Text.PlainText
            text: store.packRoot === "" ? qsTr("No folder yet")
                : !store.brandListLoaded ? qsTr("Unknown")
                : store.brands.installedCount === 0 ? qsTr("Nothing installed")
                : qsTr("%1 installed").arg(store.brands.installedCount)
        }
        Text {
            objectName: "folderLine"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: store.packRoot !== "" ? store.packRoot : qsTr("Choose your Minecraft folder on the Models page.")
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            color: Theme.textSecondary
            font.pixelSize: 14
        }
        TarvenButton {
            objectName: "launchButton"
            text: qsTr("Open Minecraft Launcher")
            filled: true
            enabled: store.canLaunch
            onClicked: store.launch()
        }
        Text {
            objectName: "launchReason"
            Layout.fillWidth: true
            visible: !store.canLaunch && store.launchReason !== ""
            textFormat: Text.PlainText
            text: store.launchReason
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.textTertiary
            font.pixelSize: 13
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

                        Text {
                            objectName: "title"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.block
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.text
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "installedLine"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.installedVersion !== "" ? qsTr("Installed %1").arg(row.installedVersion)
                                                              : qsTr("Installed")
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textSecondary
                            font.pixelSize: 13
                        }
                    }
                }
            }

            Text {
                objectName: "emptyState"
                // Over the visible area, not in the scrolling content.
                parent: list
                anchors.centerIn: parent
                // Wrapped within the list, whatever the language.
                width: list.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: list.count === 0
                textFormat: Text.PlainText
                text: store.brandListLoaded ? qsTr("Nothing installed yet. Get a product from Discover.")
                                            : qsTr("The product list has not loaded.")
                color: Theme.textTertiary
                font.pixelSize: 14
            }
        }
    }
}
