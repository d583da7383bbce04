import QtQuick
import QtQuick.Layouts
import Tarven.Store
import "guards.js" as Guards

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
            heroSize: Theme.heroCompact
            text: qsTr("Pelmont Agent")
        }
        Text {
            objectName: "statusLine"
            Layout.fillWidth: true
            text: qsTr("In development")
            color: Theme.textSecondary
            font.pixelSize: Theme.bodyLarge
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
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignLeft
                }
                HeroText.Caption {
                    objectName: "folderLine"
                    Layout.fillWidth: true
                    text: store.agentFolder !== "" ? store.agentFolder : qsTr("Not set")
                    color: store.agentFolder !== "" ? Theme.text : Theme.textSecondary
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideMiddle
                }
                HeroText.Caption {
                    objectName: "failureLine"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: store.agentFailure
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                }
                HeroText.Caption {
                    readonly property var version: store.agentStatus.agent_version
                    objectName: "versionLine"
                    Layout.fillWidth: true
                    visible: store.agentConnected && ("agent_version" in store.agentStatus)
                    text: qsTr("Pelmont Agent %1").arg(Guards.textOf(version))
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
