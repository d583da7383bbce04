import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarven.Store

// The program's few settings. Every value is the store's and every choice is
// one call of the store, which applies it at once and remembers it.
Flickable {
    id: page
    objectName: "settingsPage"

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentWidth: width
    contentHeight: column.y + column.implicitHeight + Theme.pageMargin

    component Heading: Text {
        color: Theme.text
        font.pixelSize: Theme.body
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.topMargin: 4
    }

    ColumnLayout {
        id: column
        x: Theme.pageMargin
        y: 36
        width: page.width - 2 * Theme.pageMargin
        spacing: Theme.spacing

        HeroText {
            objectName: "hero"
            heroSize: Theme.heroCompact
            textFormat: Text.PlainText
            text: qsTr("Tarven.Core %1").arg(store.coreVersion)
        }

        Heading {
            text: qsTr("Appearance")
            Layout.topMargin: 8
        }
        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: appearanceList.implicitHeight + 12

            Column {
                id: appearanceList
                objectName: "appearanceList"
                anchors.fill: parent
                anchors.margins: 6

                Repeater {
                    model: [
                        { value: "system", label: QT_TR_NOOP("Follows this computer") },
                        { value: "dark", label: QT_TR_NOOP("Dark") },
                        { value: "light", label: QT_TR_NOOP("Light") }
                    ]
                    delegate: ChoiceRow {
                        required property var modelData
                        objectName: "appearanceRow"
                        width: appearanceList.width
                        text: qsTr(modelData.label)
                        selected: store.appearance === modelData.value
                        onChosen: store.chooseAppearance(modelData.value)
                    }
                }
            }
        }

        Heading {
            text: qsTr("Language")
        }
        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: languageList.implicitHeight + 12

            Column {
                id: languageList
                objectName: "languageList"
                anchors.fill: parent
                anchors.margins: 6

                Repeater {
                    model: store.languages
                    delegate: ChoiceRow {
                        required property var modelData
                        objectName: "languageRow"
                        width: languageList.width
                        text: modelData.native_name
                        selected: store.language === modelData.code
                        onChosen: store.chooseLanguage(modelData.code)
                    }
                }
            }
        }

        Heading {
            text: qsTr("Updates")
        }
        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: autoUpdateBox.implicitHeight + 24

            TarvenToggle {
                id: autoUpdateBox
                objectName: "autoUpdateBox"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Automatic updates")
                checked: store.autoUpdate
                enabled: !store.busy
                onToggled: (value) => {
                    store.chooseAutoUpdate(value)
                    // The click assigned the box; it follows the store again.
                    autoUpdateBox.checked = Qt.binding(() => store.autoUpdate)
                }
            }
        }
        Text {
            objectName: "autoUpdateNote"
            Layout.fillWidth: true
            text: qsTr("Saved for the Store. Pelmont does not install updates by itself yet.")
            color: Theme.textTertiary
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
        }

        Heading {
            text: qsTr("Pelmont Agent folder")
        }
        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: folderRow.implicitHeight + 24

            RowLayout {
                id: folderRow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                HeroText.Caption {
                    objectName: "agentFolderLine"
                    Layout.fillWidth: true
                    text: store.agentFolder !== "" ? store.agentFolder : qsTr("Not set")
                    color: store.agentFolder !== "" ? Theme.text : Theme.textSecondary
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideMiddle
                }
                TarvenButton {
                    objectName: "chooseFolderButton"
                    text: qsTr("Choose folder")
                    enabled: !store.busy
                    onClicked: agentFolderDialog.open()
                }
            }
        }

        Heading {
            text: qsTr("Diagnostics")
        }
        TarvenButton {
            objectName: "diagnosticsButton"
            text: qsTr("Save diagnostics report")
            onClicked: diagnosticsDialog.open()
        }
        HeroText.Caption {
            objectName: "diagnosticsStatus"
            Layout.fillWidth: true
            text: store.diagnosticsStatus !== "" ? store.diagnosticsStatus
                : qsTr("A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.")
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
        }

        Heading {
            text: qsTr("Product list address")
        }
        TextEdit {
            objectName: "manifestUrlField"
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: store.manifestUrl !== "" ? store.manifestUrl : qsTr("Not set")
            color: Theme.textSecondary
            selectionColor: Theme.accent
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignLeft
            wrapMode: TextEdit.WrapAnywhere
        }
        HeroText.Caption {
            objectName: "packLatestLine"
            Layout.fillWidth: true
            text: store.packLatest !== "" ? qsTr("Latest pack %1").arg(store.packLatest)
                : qsTr("Unknown until the product list loads")
            horizontalAlignment: Text.AlignLeft
        }
    }

    FolderDialog {
        id: agentFolderDialog
        objectName: "agentFolderDialog"
        title: qsTr("Choose the Pelmont Agent folder")
        onAccepted: store.chooseAgentFolder(store.toLocalPath(selectedFolder))
    }
    FileDialog {
        id: diagnosticsDialog
        objectName: "diagnosticsDialog"
        title: qsTr("Save the diagnostics report")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "txt"
        onAccepted: store.exportDiagnostics(store.toLocalPath(selectedFile))
    }
}
