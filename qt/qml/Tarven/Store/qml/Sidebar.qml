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

    // A row and the step from one row to the next.
    readonly property int rowHeight: 38
    readonly property int rowPitch: 44

    onCurrentChanged: rows.reveal(current)

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gutter
        anchors.rightMargin: Theme.gutter
        anchors.topMargin: 44
        spacing: 6

        HeroText.Title {
            objectName: "title"
            text: qsTr("Pelmont")
            font.pixelSize: Theme.bodyLarge
            Layout.leftMargin: 10
            Layout.bottomMargin: 18
        }
        // Takes the rest of the height. The rows scroll when the window is
        // too low for all of them, and then they run to the window's bottom
        // edge; the sidebar's bottom margin lies under the last row.
        Flickable {
            id: rows
            objectName: "rows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            bottomMargin: Theme.gutter
            interactive: contentHeight + bottomMargin > height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: navigation.height
            onHeightChanged: reveal(root.current)

            // Scrolls just far enough that the row at `index` shows whole,
            // and back to the top once every row fits.
            function reveal(index) {
                if (!interactive) {
                    contentY = 0
                    return
                }
                const top = index * root.rowPitch
                const bottom = top + root.rowHeight
                if (top < contentY)
                    contentY = top
                else if (bottom > contentY + height)
                    contentY = Math.min(bottom - height, contentHeight + bottomMargin - height)
            }

            Item {
                id: navigation
                objectName: "navigation"
                width: rows.width
                height: column.implicitHeight

                Squircle {
                    objectName: "pill"
                    width: parent.width
                    height: root.rowHeight
                    y: root.current * root.rowPitch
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
                    spacing: root.rowPitch - root.rowHeight
                    Repeater {
                        model: root.labels
                        delegate: Item {
                            id: row
                            required property int index
                            required property string modelData
                            objectName: "row" + index
                            width: column.width
                            height: root.rowHeight
                            activeFocusOnTab: true
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    rows.reveal(index)
                            }

                            Keys.onPressed: (event) => {
                                if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
                                    return
                                root.selected(row.index)
                                event.accepted = true
                            }
                            Accessible.role: Accessible.PageTab
                            Accessible.name: modelData

                            HeroText.Body {
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: parent.left
                                anchors.leftMargin: 14
                                text: row.modelData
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
        }
    }
}
