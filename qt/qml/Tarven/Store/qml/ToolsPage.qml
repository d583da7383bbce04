import QtQuick
import QtQuick.Layouts
import Tarven.Store

// Tools that are on their way; nothing here acts yet.
Item {
    id: page

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.bottomMargin: Theme.pageMargin
        anchors.topMargin: 36
        spacing: Theme.spacing

        HeroText {
            objectName: "hero"
            heroSize: Theme.hero
            text: qsTr("Tools")
        }
        Text {
            objectName: "subtitle"
            Layout.fillWidth: true
            text: qsTr("In development")
            horizontalAlignment: Text.AlignLeft
            color: Theme.textSecondary
            font.pixelSize: Theme.bodyLarge
        }
        Repeater {
            // The names are the tools' own and stay as they are in every language.
            model: [
                { name: "Sodium", detail: qsTr("Rendering performance for Minecraft") },
                { name: "Iris", detail: qsTr("Shader pack support") },
                { name: qsTr("Shader packs"), detail: qsTr("Lighting packs for Minecraft") }
            ]

            GlassPanel {
                id: row

                required property var modelData

                objectName: "toolRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 76

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 18
                    spacing: 16

                    // The texts fill the column so that it can take the free width and
                    // push the mark to the row's end; they still draw at their own width.
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        HeroText.Title {
                            objectName: "toolName"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: row.modelData.name
                        }
                        HeroText.Caption {
                            objectName: "toolDetail"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: row.modelData.detail
                        }
                    }
                    Text {
                        objectName: "mark"
                        text: qsTr("In development")
                        color: Theme.textTertiary
                        font.pixelSize: Theme.caption
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
