import QtQuick
import Tarven.Store

// The window's push button: quiet or filled, with a spring press.
Item {
    id: root

    property string text: ""
    property bool filled: false
    readonly property bool pressed: area.pressed
    signal clicked()

    implicitWidth: Math.max(96, label.implicitWidth + 36)
    implicitHeight: 36
    opacity: enabled ? 1 : 0.38
    scale: pressed ? 0.97 : 1
    activeFocusOnTab: true

    Behavior on scale {
        SpringAnimation {
            spring: Theme.animationSpring(Theme.pressSpring)
            damping: Theme.animationDamping(Theme.pressDamping, Theme.pressSpring)
        }
    }

    // Keypad Enter is left alone on purpose: only Space and Return press.
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return)
            return
        if (root.enabled)
            root.clicked()
        event.accepted = true
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked()
    }

    Squircle {
        anchors.fill: parent
        cornerRadius: Theme.radiusControl
        strokeWidth: root.filled ? 0 : 1
        strokeColor: root.filled ? "transparent" : Theme.hairline
        fillColor: root.filled ? (root.pressed ? Theme.accentFillPressed : Theme.accentFill)
                               : (root.pressed ? Theme.fillPressed : Theme.fill)
    }
    HeroText.Body {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        text: root.text
        color: root.filled ? Theme.accentText : Theme.text
        font.weight: Font.DemiBold
    }
    MouseArea {
        id: area
        objectName: "area"
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
