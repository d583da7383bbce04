import QtQuick
import Tarven.Store

// A check box drawn with the window's tokens; flips itself, then tells.
Item {
    id: root

    property bool checked: false
    property string text: ""
    signal toggled(bool value)

    function flip() {
        checked = !checked
        toggled(checked)
    }

    implicitWidth: row.implicitWidth
    implicitHeight: 28
    opacity: enabled ? 1 : 0.38
    activeFocusOnTab: true

    Keys.onSpacePressed: (event) => {
        root.flip()
        event.accepted = true
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked

    Row {
        id: row
        objectName: "row"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        spacing: 10

        Item {
            objectName: "box"
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            Squircle {
                anchors.fill: parent
                cornerRadius: Theme.radiusSmall
                strokeWidth: root.checked ? 0 : 1
                strokeColor: Theme.hairline
                fillColor: root.checked ? Theme.accentFill : Theme.fill
            }
            Text {
                objectName: "mark"
                anchors.centerIn: parent
                visible: root.checked
                text: "✓"
                color: Theme.accentText
                font.pixelSize: Theme.body
                font.weight: Font.Bold
            }
        }
        HeroText.Body {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.flip()
    }
}
