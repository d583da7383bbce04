import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarven.Store

// The Minecraft folder and the brands in it: each value is the bridge's, each
// action one bridge call.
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
            text: store.heroValue
        }
        HeroText.Lead {
            objectName: "subtitle"
            Layout.fillWidth: true
            visible: text !== ""
            text: store.heroSubtitle
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        HeroText.Caption {
            objectName: "folderLine"
            Layout.fillWidth: true
            text: store.packRoot !== "" ? store.packRoot : qsTr("No Minecraft folder chosen")
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            color: Theme.textTertiary
        }
        Flow {
            objectName: "actions"
            Layout.fillWidth: true
            spacing: 10

            TarvenButton {
                objectName: "chooseFolderButton"
                text: qsTr("Choose folder")
                enabled: !store.busy
                onClicked: folderDialog.open()
            }
            TarvenButton {
                objectName: "openFolderButton"
                text: qsTr("Open folder")
                enabled: store.packRoot !== ""
                onClicked: store.openPackFolder()
            }
            TarvenButton {
                objectName: "refreshButton"
                text: qsTr("Check for updates")
                enabled: !store.busy
                onClicked: store.refresh()
            }
            TarvenButton {
                objectName: "launchButton"
                text: qsTr("Open Minecraft Launcher")
                filled: true
                enabled: store.canLaunch
                onClicked: store.launch()
            }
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
        RowLayout {
            objectName: "busyRow"
            Layout.fillWidth: true
            visible: store.busy
            spacing: 12

            HeroText.Caption {
                objectName: "busyText"
                text: store.busyText
                color: Theme.text
            }
            ProgressLine {
                objectName: "progressLine"
                Layout.fillWidth: true
                value: store.progress
                indeterminate: store.progress <= 0
            }
            TarvenButton {
                objectName: "busyCancelButton"
                text: qsTr("Cancel")
                visible: store.cancelAvailable
                onClicked: store.cancel()
            }
        }
        ListView {
            id: list
            objectName: "brandList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The list runs to the window's bottom edge; the page's margin
            // lies under its last row.
            bottomMargin: Theme.pageMargin
            clip: true
            spacing: Theme.gutter
            boundsBehavior: Flickable.StopAtBounds
            model: store.brands

            delegate: GlassPanel {
                id: row

                required property string block
                required property string modId
                required property string latest
                required property string installedVersion
                required property string stateText
                required property bool canInstall
                required property bool canUpdate
                required property bool thirdParty
                required property bool clientOnly

                objectName: "brandRow"
                width: ListView.view.width
                height: 84

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 22
                    anchors.rightMargin: 18
                    spacing: 14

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
                            objectName: "stateLine"
                            Layout.fillWidth: true
                            text: {
                                let line = row.stateText
                                if (row.installedVersion !== "")
                                    line += "  ·  " + row.installedVersion
                                if (row.latest !== "")
                                    line += "  ·  " + qsTr("latest %1").arg(row.latest)
                                return line
                            }
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                    }
                    TarvenButton {
                        objectName: "installButton"
                        text: qsTr("Install")
                        filled: true
                        visible: row.canInstall
                        enabled: !store.busy
                        onClicked: store.install(row.block)
                    }
                    TarvenButton {
                        objectName: "updateButton"
                        text: qsTr("Update")
                        filled: true
                        visible: row.canUpdate
                        enabled: !store.busy
                        onClicked: store.update(row.block)
                    }
                }
            }
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: qsTr("Choose your Minecraft folder")
        onAccepted: store.chooseFolder(store.toLocalPath(selectedFolder))
    }
}
