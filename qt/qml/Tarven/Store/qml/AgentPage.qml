import QtQuick
import QtQuick.Layouts
import Tarven.Store

// The card of the server agent: its folder, the store's last read of it and
// the way to the settings where the folder is chosen.
Item {
    id: page
    objectName: "agentPage"

    signal openSettings()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.bottomMargin: Theme.pageMargin
        anchors.topMargin: 36
        spacing: Theme.spacing

        HeroText {
            objectName: "hero"
            heroSize: 40
            text: qsTr("Pelmont Agent")
        }
        Text {
            objectName: "statusLine"
            Layout.fillWidth: true
            text: qsTr("In development")
            color: Theme.textSecondary
            font.pixelSize: 15
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
        }
        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: folderColumn.implicitHeight + 32

            ColumnLayout {
                id: folderColumn
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Pelmont Agent folder")
                    color: Theme.text
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    objectName: "folderLine"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: store.agentFolder !== "" ? store.agentFolder : qsTr("Not set")
                    color: store.agentFolder !== "" ? Theme.text : Theme.textSecondary
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideMiddle
                }
                Text {
                    objectName: "failureLine"
                    Layout.fillWidth: true
                    visible: text !== ""
                    textFormat: Text.PlainText
                    text: store.agentFailure
                    color: Theme.textSecondary
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                }
                Text {
                    readonly property var version: store.agentStatus.agent_version
                    objectName: "versionLine"
                    Layout.fillWidth: true
                    visible: store.agentConnected && ("agent_version" in store.agentStatus)
                    textFormat: Text.PlainText
                    text: qsTr("Pelmont Agent %1").arg(version === null || version === undefined ? "" : version)
                    color: Theme.textSecondary
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignLeft
                }
                TarvenButton {
                    objectName: "openSettingsButton"
                    text: qsTr("Open Settings")
                    onClicked: page.openSettings()
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
