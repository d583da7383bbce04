import QtQuick
import Tarven.Store

// One row of a single-choice list; the page decides what is selected.
Item {
    id: root

    property string text: ""
    property bool selected: false
    signal chosen()

    implicitWidth: 260
    implicitHeight: 40
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
            return
        root.chosen()
        event.accepted = true
    }

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: selected

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        border.width: 1
        border.color: Theme.accent
        radius: Theme.radiusSmall
    }
    HeroText.Body {
        objectName: "label"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 14
        text: root.text
        font.weight: root.selected ? Font.DemiBold : Font.Normal
    }
    Text {
        objectName: "mark"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 14
        visible: root.selected
        text: "✓"
        color: Theme.accent
        font.pixelSize: Theme.bodyLarge
        font.weight: Font.DemiBold
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.chosen()
    }
}
