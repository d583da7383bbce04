import QtQuick
import QtQuick.Layouts
import Tarven.Store
import "guards.js" as Guards

// The dedicated server as its agent reports it: state, players, actions, the
// last backup with a two-step restore, events and log lines. The page asks
// the store for reads only while it is on show and the store is idle.
Item {
    id: page
    objectName: "studioPage"

    // The stack shows exactly its current page. Qt 6.4's attached
    // StackLayout.isCurrentItem object is never freed, so this reads the
    // visibility the stack gives its pages instead.
    readonly property bool current: visible
    readonly property var status: store.agentStatus
    readonly property bool connected: store.agentConnected
    readonly property string serverState: connected ? Guards.textOf(status.server_state).toLowerCase() : ""
    readonly property var lastBackup: Guards.present(status.last_backup) ? status.last_backup : null
    property bool confirmingRestore: false
    property string pendingRestoreId: ""
    property string pendingRestoreWhen: ""

    function stateWord(state) {
        switch (state) {
        case "running": return qsTr("Running")
        case "starting": return qsTr("Starting")
        case "updating": return qsTr("Updating")
        case "stopped": return qsTr("Stopped")
        case "stopping": return qsTr("Stopping")
        case "crashed": return qsTr("Crashed")
        case "external": return qsTr("Running outside Pelmont Agent")
        default: return connected ? qsTr("Unknown") : qsTr("Agent not running")
        }
    }

    // Dates follow the system's locale, never the window's language.
    function when(epochSeconds) {
        return new Date(Number(epochSeconds) * 1000).toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    function backupWhen(backup) {
        if (!Guards.present(backup) || !Guards.present(backup.made_at)
                || !Guards.present(backup.made_at.epoch_seconds)) return ""
        return when(backup.made_at.epoch_seconds)
    }

    function beginRestore() {
        pendingRestoreId = lastBackup.id
        pendingRestoreWhen = backupWhen(lastBackup)
        confirmingRestore = true
    }

    // The id sent is the one captured at the first press.
    function confirmRestore() {
        const id = pendingRestoreId
        confirmingRestore = false
        pendingRestoreId = ""
        store.restoreAgentBackup(id, true)
    }

    Timer {
        objectName: "readTimer"
        interval: 5000
        repeat: true
        running: page.current && !store.busy
        triggeredOnStart: true
        onTriggered: store.refreshAgent()
    }

    component Line: HeroText.Body {
        Layout.fillWidth: true
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
    }
    component Heading: Text {
        Layout.fillWidth: true
        color: Theme.text
        font.pixelSize: Theme.body
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignLeft
    }

    PageScroll {
        id: flick
        anchors.fill: parent

        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: Theme.spacing

            HeroText {
                objectName: "hero"
                heroSize: Theme.heroCompact
                textFormat: Text.PlainText
                text: page.stateWord(page.serverState)
            }
            HeroText.Lead {
                objectName: "playersLine"
                visible: page.connected && Guards.present(page.status.players)
                text: visible ? qsTr("%1 online").arg(Guards.textOf(page.status.players)) : ""
                horizontalAlignment: Text.AlignLeft
            }
            Line {
                objectName: "readFailureLine"
                visible: text !== ""
                text: store.agentFailure
            }
            Line {
                objectName: "actionFailureLine"
                visible: text !== ""
                text: store.agentActionFailure
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TarvenButton {
                    objectName: "startButton"
                    text: qsTr("Start")
                    visible: page.serverState === "stopped" || page.serverState === "crashed"
                    enabled: !store.busy
                    onClicked: store.runAgentAction("start")
                }
                TarvenButton {
                    objectName: "stopButton"
                    text: qsTr("Stop")
                    visible: page.serverState === "running"
                    enabled: !store.busy
                    onClicked: store.runAgentAction("stop")
                }
                TarvenButton {
                    objectName: "restartButton"
                    text: qsTr("Restart")
                    visible: page.serverState === "running"
                    enabled: !store.busy
                    onClicked: store.runAgentAction("restart")
                }
                TarvenButton {
                    objectName: "backupButton"
                    text: qsTr("Back up now")
                    enabled: !store.busy && page.connected
                    onClicked: store.runAgentAction("backup")
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            GlassPanel {
                objectName: "backupsPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: backupColumn.implicitHeight + 32

                ColumnLayout {
                    id: backupColumn
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8

                    Heading {
                        text: qsTr("Backups")
                    }
                    HeroText.Caption {
                        objectName: "lastBackupLine"
                        Layout.fillWidth: true
                        text: page.lastBackup !== null ? qsTr("Last backup %1").arg(page.backupWhen(page.lastBackup))
                                                       : qsTr("No backup yet")
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                    }
                    TarvenButton {
                        objectName: "restoreStartButton"
                        text: qsTr("Restore…")
                        visible: !page.confirmingRestore && page.lastBackup !== null
                        enabled: !store.busy && page.connected && page.lastBackup !== null
                                 && typeof page.lastBackup.id === "string" && page.lastBackup.id !== ""
                        onClicked: page.beginRestore()
                    }
                    ColumnLayout {
                        objectName: "restoreConfirmation"
                        Layout.fillWidth: true
                        visible: page.confirmingRestore
                        spacing: 8

                        Heading {
                            text: qsTr("Restore this backup?")
                        }
                        HeroText.Caption {
                            objectName: "restoreConsequence"
                            Layout.fillWidth: true
                            text: qsTr("The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.")
                                  .arg(page.pendingRestoreWhen)
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.WordWrap
                        }
                        RowLayout {
                            spacing: 8

                            TarvenButton {
                                objectName: "restoreButton"
                                text: qsTr("Restore")
                                filled: true
                                enabled: !store.busy && page.connected && page.pendingRestoreId !== ""
                                onClicked: page.confirmRestore()
                            }
                            TarvenButton {
                                objectName: "restoreCancelButton"
                                text: qsTr("Cancel")
                                onClicked: page.confirmingRestore = false
                            }
                        }
                    }
                }
            }

            Heading {
                text: qsTr("Activity")
            }
            Repeater {
                // The last eight entries, newest first; an entry without a
                // sentence keeps its place but shows no row.
                model: store.agentEvents.slice(-8).reverse()
                delegate: HeroText.Caption {
                    required property var modelData
                    objectName: "eventRow"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: Guards.textOf(modelData.sentence)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                }
            }
            Text {
                objectName: "noEventsLine"
                visible: store.agentEvents.length === 0
                text: qsTr("Nothing has happened yet.")
                color: Theme.textSecondary
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignLeft
            }

            Heading {
                text: qsTr("Logs")
            }
            GlassPanel {
                objectName: "logsPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: logColumn.implicitHeight + 24

                Column {
                    id: logColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 2

                    Text {
                        objectName: "noLogsLine"
                        visible: store.agentLogs.length === 0
                        // As wide as the column, so that it keeps to the start edge right to left.
                        width: logColumn.width
                        text: qsTr("No lines yet.")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.caption
                        horizontalAlignment: Text.AlignLeft
                    }
                    Repeater {
                        model: store.agentLogs.slice(-40)
                        delegate: Text {
                            required property var modelData
                            objectName: "logLine"
                            width: logColumn.width
                            textFormat: Text.PlainText
                            text: modelData
                            color: Theme.textSecondary
                            font.pixelSize: Theme.small
                            font.family: "monospace"
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
