import QtQuick
import QtQuick.Layouts
import Tarven.Store

// The navigation rail. It never sets `current` itself: its owner does, in
// answer to `selected`, so the pill follows every page change.
Item {
    id: root

    property int current: 0
    signal selected(int index)

    readonly property var labels: [qsTr("Discover"), qsTr("Arcade"), qsTr("Library"), qsTr("Updates"),
                                   qsTr("Tools"), qsTr("Optimize"), qsTr("Album"), qsTr("Models"),
                                   qsTr("Agent"), qsTr("Server"), qsTr("Settings")]
    readonly property var keys: ["discover", "arcade", "library", "updates", "tools", "optimize", "album",
                                 "brands", "agent", "studio", "settings"]

    function indexOfKey(key) {
        return keys.indexOf(key)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gutter
        anchors.rightMargin: Theme.gutter
        anchors.bottomMargin: Theme.gutter
        anchors.topMargin: 44
        spacing: 6

        Text {
            objectName: "title"
            textFormat: Text.PlainText
            text: qsTr("Pelmont")
            color: Theme.text
            font.pixelSize: 15
            font.weight: Font.DemiBold
            Layout.leftMargin: 10
            Layout.bottomMargin: 18
        }
        Item {
            objectName: "navigation"
            Layout.fillWidth: true
            Layout.preferredHeight: column.implicitHeight

            Squircle {
                objectName: "pill"
                width: parent.width
                height: 38
                y: root.current * 44
                cornerRadius: Theme.radiusControl
                fillColor: Theme.pill
                strokeWidth: 0
                strokeColor: "transparent"
                Behavior on y {
                    SpringAnimation {
                        spring: Theme.animationSpring(Theme.snappySpring)
                        damping: Theme.animationDamping(Theme.snappyDamping, Theme.snappySpring)
                    }
                }
            }
            Column {
                id: column
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.labels
                    delegate: Item {
                        id: row
                        required property int index
                        required property string modelData
                        objectName: "row" + index
                        width: column.width
                        height: 38
                        activeFocusOnTab: true

                        Keys.onPressed: (event) => {
                            if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
                                return
                            root.selected(row.index)
                            event.accepted = true
                        }
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            textFormat: Text.PlainText
                            text: row.modelData
                            font.pixelSize: 14
                            color: row.index === root.current ? Theme.text : Theme.textSecondary
                            font.weight: row.index === root.current ? Font.DemiBold : Font.Normal
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.selected(row.index)
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
