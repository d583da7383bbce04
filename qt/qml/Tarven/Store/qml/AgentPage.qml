import QtQuick
import Tarven.Store

// Holds the place of the Agent page: its way to the settings.
Item {
    id: root
    objectName: "agentPage"

    signal openSettings()

    TarvenButton {
        objectName: "openSettingsButton"
        x: Theme.pageMargin
        y: 36
        text: qsTr("Open Settings")
        onClicked: root.openSettings()
    }
}
